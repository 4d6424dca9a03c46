/*
 * Implements routines that wait or animate and call back, on game time or unscaled time.
 */
#include "game/common/async/CoroutineHelper.h"

#include "engine/base/Time.h"

namespace game::CoroutineHelper {

double CurrentTime(TimeMode timeMode) {
    return timeMode == TimeMode::Unscaled ? Time::UnscaledNow() : Time::Now();
}

Routine DoAfterDelay(float delay, Action action, TimeMode timeMode) {
    co_await WaitForSeconds(delay, timeMode);
    action();
}

Routine DoAfterFrames(int frames, Action action) {
    co_await Frames(frames);
    action();
}

Routine FixedAnimation(float duration, Progress progress, TimeMode timeMode) {
    if (timeMode == TimeMode::Default && Time::Scale() == 0)
        co_return;
    const double start = CurrentTime(timeMode);
    // A duration of 0 skips the loop, which also keeps the division from meeting a zero.
    while (duration > 0 && CurrentTime(timeMode) - start <= duration) {
        progress(static_cast<float>((CurrentTime(timeMode) - start) / duration));
        co_await NextFrame();
    }
    // The loop may stop short of the full share, so 1 is reported separately.
    progress(1);
    co_await NextFrame();
}

Routine FixedAnimationsWithCallbacks(float delay, float duration, Progress progress, Action finished, Action started,
                                     TimeMode timeMode) {
    if (delay > 0)
        co_await WaitForSeconds(delay, timeMode);
    started();
    // When game time stands still this returns without any progress, yet finished still runs.
    co_await FixedAnimation(duration, progress, timeMode);
    finished();
}

} // namespace game::CoroutineHelper
