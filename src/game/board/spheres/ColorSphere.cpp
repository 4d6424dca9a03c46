/*
 * Connects a sphere on the board to its popup and to the controller that plays its effect. A tap
 * opens the popup, StartRewardSticker hands the sphere over, and the controller calls
 * DestroyColorSphere once the trails are done.
 */
#include "game/board/spheres/ColorSphere.h"

#include "game/board/effects/ParticlesHolder.h"
#include "game/board/spheres/ColorSphereController.h"
#include "game/board/spheres/ColorSpherePopup.h"
#include "game/board/visuals/BaseStickerVisual.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

void ColorSphere::Init(CoreContainer& core) {
    _coreContainer = core;
    FieldObject->Init(core);
    _visual->Init(core);
}

void ColorSphere::OnClick() {
    // A sphere in use stays on the board for a while, and must not open its popup then.
    if (!_isStartReward)
        _coreContainer->GameManager->UIHolder->ItemsPopupManager->ColorSpherePopup->SetupColorSphere(*this);
}

void ColorSphere::StartRewardSticker() {
    if (!std::exchange(_isStartReward, true))
        _coreContainer->GameManager->ColorSphereController->ActivateSphere(*this);
}

void ColorSphere::DestroyColorSphere() {
    _coreContainer->ParticlesHolder->EmitParticleByType(ParticleType::ColorSphereExplosion, Node().Position(),
                                                        Node().Rotation());
    // Raised before the field object is destroyed, so that subscribers still receive a usable
    // sphere.
    OnDestroyColorSphere.Raise(*this);
    FieldObject->DestroyFieldObject();
}

} // namespace game
