#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time in ticks of 100 ns; every conversion and sum saturates, and NaN counts as zero.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    static TimeSpan FromTicks(std::int64_t ticks);
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);
    /// Takes "[-][d.]hh:mm:ss[.fffffff]", which is also what ToString gives.
    static std::optional<TimeSpan> Parse(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    double TotalMilliseconds() const { return TotalSeconds() * 1000.0; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    /// The parts of a clock reading; all negative for a negative span.
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks % TicksPerDay / TicksPerHour); }
    int Minutes() const { return static_cast<int>(_ticks % TicksPerHour / TicksPerMinute); }
    int Seconds() const { return static_cast<int>(_ticks % TicksPerMinute / TicksPerSecond); }

    std::string ToString() const;

    TimeSpan operator-() const { return FromTicks(-_ticks); }
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

enum class DateTimeKind : std::uint8_t { Local, Utc };

/// What a calendar and a clock on the wall show.
struct CalendarTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    TimeSpan TimeOfDay{};
};

/// An instant in the years 1 to 9999; its kind decides only how it is shown, never how it compares or subtracts.
class DateTime {
public:
    /// The zero date: the first instant of year 1, which stands for "never".
    constexpr DateTime() = default;
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromUnixTime(TimeSpan sinceEpoch, DateTimeKind kind = DateTimeKind::Utc);
    /// None for a day that the calendar does not have.
    static std::optional<DateTime> FromCalendar(const CalendarTime& time, DateTimeKind kind);
    /// Takes ISO 8601. Text ending in Z is UTC; any other is local, in the clock's zone unless it has an offset.
    static std::optional<DateTime> Parse(std::string_view text);
    /// The offset that an ISO 8601 date ends with; zero for Z.
    static std::optional<TimeSpan> ParseOffset(std::string_view text);

    DateTimeKind Kind() const { return _kind; }
    bool IsZero() const { return _ticks == 0; }
    TimeSpan UnixTime() const;
    DateTime ToLocalTime() const { return {_ticks, DateTimeKind::Local}; }
    DateTime ToUniversalTime() const { return {_ticks, DateTimeKind::Utc}; }

    /// These read a local date in the clock's zone.
    CalendarTime Calendar() const;
    /// The midnight that began this day.
    DateTime Date() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    /// ISO 8601 with the offset or Z, and as many fractional digits as are needed.
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    DateTime(std::int64_t ticks, DateTimeKind kind);
    TimeSpan Offset() const;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Local;
};

} // namespace engine
