#include "game/core/timers/LocalVirtualTimeService.h"

namespace game {

TimeSpan LocalVirtualTimeService::TimeLeft(const Activity& activity) const {
    return activity.State == ActivityState::Pause ? activity.Duration - activity.AsPassedTime()
                                                  : activity.EndsAt - Current();
}

DateTime LocalVirtualTimeService::MidnightAfter(int days) const {
    // Aiming at noon finds the right day also when summer time makes one of them longer or shorter.
    return (Today() + TimeSpan::FromDays(days + 0.5)).Date();
}

} // namespace game
