/*
 * Runs the booster on a timer instead of a count of spawns. Init first binds the config and save,
 * then makes the timer, and ends the run if that timer is not in progress.
 */
#include "game/board/boosters/TimeSkipBoosterController.h"

#include "game/common/format/TimeFormatter.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/timers/WaitActivityWrap.h"

namespace game {

void TimeSkipBoosterController::Init(CoreContainer& core) {
    InitBooster(core, core.ConfigParams().BoostersSetup.TimeSkipBoosterSetup, core.Save().TimeSkipBoosterProperties);
    _timer =
        MakeOwned<BoosterActivityWrap>(core.GetLocalActivityService(), BoosterTasksActivitySubject{ItemResourceType});
    if (!IsTimerRunning())
        StopBoosting();
    _timer->OnComplete.Subscribe(*this, [this] { StopBoosting(); });
}

bool TimeSkipBoosterController::IsTimerRunning() const {
    return _timer->GetCurrentState() == WaitActivityWrapState::InProgress;
}

void TimeSkipBoosterController::UpdateState() {
    // MaxCountSpawn serves as the length of the timer here, not as a number of stickers.
    if (GetItemBoosterProperties().BoosterEnabled)
        _timer->StartActivity(static_cast<float>(MaxCountSpawn()));
}

std::string TimeSkipBoosterController::GetTextBoostButton() const {
    // The button text is empty unless the timer is in progress.
    return IsTimerRunning() ? TimeFormatter::FormatTimeMinimal(_timer->GetRemainingSeconds().value_or(0)) : "";
}

} // namespace game
