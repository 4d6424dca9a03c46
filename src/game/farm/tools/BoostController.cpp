/*
 * Runs a timed boost from offer to end: the button opens the popup, its reward signal starts a
 * video, and an earned video starts the timer. While the timer runs, the button gives way to a
 * countdown. Subclasses supply the popup, the timer's name and the ad placement, and may extend
 * ShowState.
 */
#include "game/farm/tools/BoostController.h"

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/format/TimeFormatter.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/timers/WaitActivityWrap.h"
#include "game/farm/screen/FarmUIHolder.h"
#include "game/farm/tools/RewardedMessagePopup.h"
#include "game/sdk/placements/InterstitialsController.h"

namespace game {

void BoostController::InitBoost(CoreContainer& core, RewardedMessagePopup& popup, std::string timerName,
                                std::string placement) {
    _core = core;
    _popup = popup;
    _placement = std::move(placement);
    popup.Rewarded.Subscribe(*this, &BoostController::Reward);
    _timer = MakeOwned<StringActivityWrap>(core.GetLocalActivityService(), StringTasksActivitySubject{timerName});
    BoostButton->OnClick.Subscribe(*this, [this] { _popup->Open(); });
    _timer->OnComplete.Subscribe(*this, &BoostController::TimerCompleted);
    // A boost can have run out before this subscription existed, so the finished state is also
    // checked by hand.
    if (_timer->GetCurrentState() == WaitActivityWrapState::Completed)
        TimerCompleted();
    ShowState();
}

bool BoostController::IsBoosted() const {
    // The timer exists only after InitBoost, and LateUpdate may ask earlier.
    return _timer && _timer->GetCurrentState() == WaitActivityWrapState::InProgress;
}

void BoostController::ShowState() {
    const bool boosted = IsBoosted();
    BoostButton->Node().SetActive(!boosted);
    BoostTimerPanel->SetActive(boosted);
}

void BoostController::LateUpdate() {
    if (!IsBoosted())
        return;
    const std::string text = TimeFormatter::FormatTimeMinimal(_timer->GetRemainingSeconds().value_or(0.0f));
    // The label is touched only when the text changes, not on every frame.
    if (TimerText->Text() != text)
        TimerText->SetText(text);
}

void BoostController::Reward() {
    _core->InterstitialsController->ShowAvailableRewarded(_placement, {*this, [this](bool earned) {
                                                                           // A video that was not earned leaves the boost and
                                                                           // the button as they were.
                                                                           if (!earned)
                                                                               return;
                                                                           _timer->StartActivity(BoostSeconds);
                                                                           ShowState();
                                                                       }});
    // Closes as soon as the video is requested, without waiting for its outcome.
    _popup->Close();
}

void BoostController::TimerCompleted() {
    // Clears the finished activity before the button is offered again.
    _timer->RemoveActivity();
    ShowState();
}

void HookController::Init(CoreContainer& core, FarmUIHolder& holder) {
    // The name differs from the plant boost's, so that each boost runs on its own timer.
    InitBoost(core, *holder.HookBoostMessagePopup, "HookBoost", "ad_rewarded_boost_get_resources");
}

void HookController::ShowState() {
    // The base switches button and countdown; this adds the tool's picture. It is also reached
    // through InitBoost, so the picture is right from the start, even for a boost still running
    // from before.
    BoostController::ShowState();
    if (HookDragImage)
        HookDragImage->SetSprite(IsBoostedHook() ? BoostHookImage : DefaultHookImage);
}

void BoostPlantController::Init(CoreContainer& core, FarmUIHolder& holder) {
    InitBoost(core, *holder.PlantBoostMessagePopup, "PlantUpgradeBoost", "ad_rewarded_boost_plant_levelup");
}

} // namespace game
