/*
 * Holds what the buttons between the farm and the board share. Begin prepares the button, and a
 * click or a lack of energy then leads to Switch, which starts the loading curtain with a callback
 * into the derived EnterOtherScreen. When Begin returns false, the click and the energy resource
 * are not set up, so a derived Init should stop there.
 */
#include "game/farm/screen/FarmSwitchButton.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Control.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"

namespace game {

bool FarmSwitchButton::Begin(CoreContainer& core) {
    _gameManager = core.GameManager;
    Finger->Node().SetActive(false);
    RedCircle->SetActive(false);
    if (!_gameManager->MetaManager->FarmController->IsFarmUnlocked) {
        Node().SetActive(false);
        return false;
    }
    Node().SetActive(true);
    Button->OnClick.Subscribe(*this, &FarmSwitchButton::Switch);
    _energy = (*_gameManager->ItemResourceManager)[ItemResourceType::Energy];
    return true;
}

void FarmSwitchButton::ShowFinger(bool shown) {
    const bool visible = _interactable && shown;
    // The clip starts only when the finger goes from hidden to shown, so repeated calls do not
    // restart it.
    const bool appears = visible && !Finger->Node().IsActiveSelf();
    Finger->Node().SetActive(visible);
    if (appears)
        Finger->Play(TutorialFinger::TutorFingerClick);
}

void FarmSwitchButton::Jump() {
    if (JumpAnimation && Node().IsActiveInHierarchy())
        JumpAnimation->Play();
}

void FarmSwitchButton::Switch() {
    if (!Node().IsActiveInHierarchy())
        return;
    _gameManager->UIHolder->LoadingController->StartLoading({*this, [this] { EnterOtherScreen(); }});
}

void FarmSwitchButton::OpenFarmIfNoEnergy() {
    // The energy stays unset while Begin finds the farm locked, and nothing happens then.
    if (_energy && _energy->VisualCount() <= 0)
        Switch();
}

} // namespace game
