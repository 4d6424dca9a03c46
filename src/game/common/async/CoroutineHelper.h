#pragma once

#include "engine/async/Routine.h"
#include "engine/base/Callback.h"
#include "game/Prelude.h"

/// Ready-made routines, and a host for them that survives scene loads. A callback whose owner is gone is skipped.
namespace game::CoroutineHelper {

enum class TimeMode { Default, Unscaled };

/// With the share that is done, 0 to 1.
using Progress = Callback<float>;

inline RoutineHandle StartOnInstance(Routine routine) {
    return Start(Process(), std::move(routine));
}
inline void StopOnInstance(RoutineHandle handle) {
    handle.Stop();
}

double CurrentTime(TimeMode timeMode);
inline Seconds WaitForSeconds(float delay, TimeMode timeMode = {}) {
    return Seconds(delay, timeMode == TimeMode::Unscaled);
}
Routine DoAfterDelay(float delay, Action action, TimeMode timeMode = {});
Routine DoAfterFrames(int frames, Action action);
/// Reports every frame, and 1 at the end. In game time it does nothing when that stands still at the start.
Routine FixedAnimation(float duration, Progress progress, TimeMode timeMode = {});
Routine FixedAnimationsWithCallbacks(float delay, float duration, Progress progress, Action finished, Action started,
                                     TimeMode timeMode = {});

inline void StartDoAfterDelay(float delay, Action action, TimeMode timeMode = {}) {
    StartOnInstance(DoAfterDelay(delay, action, timeMode));
}
inline void StartDoAfterFrames(int frames, Action action) {
    StartOnInstance(DoAfterFrames(frames, action));
}
inline void StartFixedAnimation(float duration, Progress progress, TimeMode timeMode = {}) {
    StartOnInstance(FixedAnimation(duration, progress, timeMode));
}
inline void StartFixedAnimation(float delay, float duration, Progress progress, Action finished, Action started,
                                TimeMode timeMode = {}) {
    StartOnInstance(FixedAnimationsWithCallbacks(delay, duration, progress, finished, started, timeMode));
}

} // namespace game::CoroutineHelper
