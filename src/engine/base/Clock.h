#pragma once

#include <string_view>

#include "engine/base/DateTime.h"

namespace engine {

/// The one source of time, reached as Service<Clock>().
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made; never goes back, whatever is done to the wall clock.
    virtual double Monotonic() const = 0;
    /// The wall clock, which the player may set to anything.
    virtual DateTime UtcNow() const = 0;
    /// How far the device's zone is ahead of UTC at that instant.
    virtual TimeSpan UtcOffsetAt(DateTime instant) const = 0;
};

/// The device's clock and zone.
class SystemClock final : public Clock {
public:
    SystemClock();

    double Monotonic() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(DateTime instant) const override;

private:
    double _startSeconds;
};

/// A clock that moves only when told to; it starts at 2026-01-05T10:00:00+01:00.
class VirtualClock final : public Clock {
public:
    VirtualClock();

    double Monotonic() const override { return _monotonic; }
    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(DateTime) const override { return _utcOffset; }

    /// Lets time pass on both clocks; a negative step is ignored.
    void Advance(double seconds);

    /// These leave the monotonic time alone, as a player in the device's settings does.
    void SetWallClock(DateTime now);
    void ShiftWallClock(double seconds);
    void SetUtcOffset(TimeSpan offset) { _utcOffset = offset; }
    /// Sets the wall clock and the zone from ISO 8601 text with an offset or Z; false, with no change, for other text.
    bool SetWallClockAndZone(std::string_view text);

private:
    double _monotonic = 0.0;
    DateTime _wallClockAtStart;
    TimeSpan _utcOffset;
};

} // namespace engine
