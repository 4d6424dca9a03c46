#pragma once

#include "game/core/timers/Activity.h"

namespace game {

/// Calendar questions about the device's local time.
class LocalVirtualTimeService {
public:
    static constexpr int WeekDaysCount = 7;

    DateTime Current() const { return DateTime::Now(); }
    /// These three are midnights; the week ends when the next Monday begins.
    DateTime Today() const { return Current().Date(); }
    DateTime Tomorrow() const { return MidnightAfter(1); }
    DateTime WeekEnd() const { return MidnightAfter(WeekDaysCount - DayOfWeek(Current().DayOfWeek())); }

    TimeSpan TimeLeft(const Activity& activity) const;
    TimeSpan TimeLeft(DateTime createdAt) const { return Current() - createdAt; }
    /// Whether it was yesterday.
    bool PreviousDay(DateTime at) const { return at.ToLocalTime().Date() == MidnightAfter(-1); }
    /// Turns a day counted from Sunday into one counted from Monday.
    int DayOfWeek(int dayOfWeek) const { return (dayOfWeek + WeekDaysCount - 1) % WeekDaysCount; }

private:
    DateTime MidnightAfter(int days) const;
};

} // namespace game
