/*
 * Shows a booster's state in the HUD and turns a tap into a run or a visit to the store. Init
 * looks up the controller for the button's type and subscribes to its signals, which lead back to
 * UpdateState, where the whole look is worked out afresh. While a run goes on, Update rewrites the
 * remaining count in each frame. The button keeps no state of its own about the run, so it cannot
 * disagree with the controller for long.
 */
#include "game/board/boosters/BoosterButton.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/boosters/BoosterButtonsManager.h"
#include "game/board/boosters/BoostersManager.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResource.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/ItemBoosterProperties.h"
#include "game/shop/window/StoreWindow.h"

namespace game {

void BoosterButton::Init(CoreContainer&, BoosterButtonsManager& manager) {
    _manager = manager;
}

void BoosterButton::SetActiveButton(bool active) {
    Node().SetActive(active);
    OnBoosterUpdated.Raise(active);
}

std::string BoosterButton::GetBoosterName() const {
    switch (ItemResourceType) {
    case game::ItemResourceType::PowerBooster: return "Power Booster";
    case game::ItemResourceType::TimeSkipBooster: return "Time Skip Booster";
    case game::ItemResourceType::AutoMergeBooster: return "Auto Merge Booster";
    default: return "";
    }
}

void PowerBoosterButton::Init(CoreContainer& core, BoosterButtonsManager& manager) {
    BoosterButton::Init(core, manager);
    _controller = core.GameManager->BoostersManager->GetBoosterController(ItemResourceType);
    // Without a controller nothing is subscribed, so PowerBoostButton, which does not test for
    // one, is not reached by a tap.
    if (!_controller)
        return Logger::ErrorBy(*this, "PowerBoosterButton could not find booster controller");
    _boostButton->OnClick.Subscribe(*this, &PowerBoosterButton::PowerBoostButton);
    _controller->GetItemResource().OnVisualCountChanged.Subscribe(*this,
                                                                  &PowerBoosterButton::UpdateCountTextAndAnimation);
    _controller->OnBoostSpawned.Subscribe(*this, &PowerBoosterButton::UpdateCountTextAndAnimation);
    _controller->OnDisableBooster.Subscribe(*this, &PowerBoosterButton::UpdateState);
    UpdateState();
    // A booster that is unlocked but not yet introduced stays hidden here, until BoosterShowed
    // calls SetActiveButton.
    SetActiveButton(_controller->IsEnableBooster() &&
                    _controller->GetItemBoosterProperties().BoosterShowedSteps > BoosterSteps::Unknown);
}

void PowerBoosterButton::UpdateCountTextAndAnimation() {
    _iconJump->Play();
    UpdateState();
}

void PowerBoosterButton::UpdateState() {
    if (!_controller)
        return;
    const bool running = _controller->IsBoosting();
    const ItemResource& held = _controller->GetItemResource();
    _boostButton->SetInteractable(!running);
    _buttonImage->SetSprite(running ? _blueSprite : _greenSprite);
    _countPanel->SetActive(running);
    _glow->SetActive(running);
    // A run hides both badges. Otherwise exactly one shows: with 0 held the plus, with 3 held the
    // number. The choice goes by the actual count, the number drawn by the visual one.
    _plusPanel->SetActive(!running && held.ActualCount() <= 0);
    _heldPanel->SetActive(!running && held.ActualCount() > 0);
    UpdateCountText();
    // Fills in the remaining count now rather than in the next frame, and does nothing outside a
    // run.
    Update();
}

void PowerBoosterButton::UpdateCountText() const {
    _heldText->SetText(std::to_string(_controller->GetItemResource().VisualCount()));
}

void PowerBoosterButton::UpdateTutorialFinger() {
    // The finger shows only between the introduction and the first use, while the step is
    // Introduced.
    _tutorialFinger->SetActive(_controller && _controller->IsEnableBooster() && IsActive() &&
                               _controller->GetItemBoosterProperties().BoosterShowedSteps == BoosterSteps::Introduced);
}

void PowerBoosterButton::Update() {
    if (_controller && _controller->IsBoosting())
        _countText->SetText(_controller->GetTextBoostButton());
}

void PowerBoosterButton::PowerBoostButton() {
    // The store opens before the tutorial step is touched, so a tap with none held does not count
    // as a use.
    if (_controller->GetItemResource().ActualCount() <= 0) {
        CoreContainer::Instance()->GameManager->UIHolder->WindowsStore->Show(StoreWindow::Anchor::Boosters,
                                                                             _controller->CollectableInitiatorId, 1);
        return;
    }
    // A reference into the properties themselves, so the change is what UpdateTutorialFinger reads
    // next, and the finger goes away.
    if (int& steps = _controller->GetItemBoosterProperties().BoosterShowedSteps; steps == BoosterSteps::Introduced)
        steps = BoosterSteps::Used;
    UpdateTutorialFinger();
    _controller->StartBoosting();
    _manager->BoosterNotificationPanel->ShowNotification(GetBoosterName() + " <color=#86FF4F>ON</color>");
    // The button does not listen to OnActivationBooster, so it takes on the look of a run itself.
    UpdateState();
}

} // namespace game
