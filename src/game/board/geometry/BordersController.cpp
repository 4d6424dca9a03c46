#include "game/board/geometry/BordersController.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/hud/GamePanel.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/widgets/UIBoxColliderSync.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

void BordersController::Init(CoreContainer& core) {
    _camera = core.Camera;
    core.GameManager->UIHolder->GamePanel->UIBoxColliderSync->SetCollider(*_downUICollider, *_camera);
    SetBorders();
}

void BordersController::SetBorders() {
    const float depth = std::abs(_camera->Node().Position().z);
    _leftBorder->SetPosition({_camera->ViewportToWorld({0, 0.5f, depth}).x - _sideBorderOffset, 0});
    _rightBorder->SetPosition({_camera->ViewportToWorld({1, 0.5f, depth}).x + _sideBorderOffset, 0});
}

void BordersController::SetDefaultBackgroundColor() {
    _backgroundSpriteRenderer->SetColor(Color::White());
}

void BordersController::SetEventBackgroundColor() {
    _backgroundSpriteRenderer->SetColor(_eventColor);
}

Vec3 BordersController::GetFieldPositionFromNormalized(float x, float y) const {
    const float height = 2 * _camera->OrthographicSize;
    const float width = height * _camera->Aspect();
    const Vec3 lower = _lowerBorderPosition->Position();
    return {_camera->Node().Position().x + width * (x - 0.5f), lower.y + height * y, lower.z};
}

} // namespace game
