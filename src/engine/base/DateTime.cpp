/*
 * Converts instants and spans between tick counts, calendar readings and text. An instant is held
 * as ticks in universal time since year 1 began, and its kind matters only through Offset, which
 * asks the Clock service how far local time is ahead. Text runs through Scanner into a
 * CalendarTime, which FromCalendar turns into an instant; ToString goes back through Calendar.
 * Sums saturate instead of wrapping. Reading a local date other than the zero date needs a Clock
 * to have been provided, as Service throws without one.
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/base/Global.h"

namespace engine {
namespace {

constexpr std::int64_t MaxSpanTicks = std::numeric_limits<std::int64_t>::max();
// From 1 January of year 1 to 1 January 1970: 1969 years of 365 days and 477 leap days.
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
// The last tick of 31 December 9999; years 1 to 9999 have 3,652,059 days.
constexpr std::int64_t MaxDateTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;
constexpr int LastYear = 9999;
constexpr int DaysPerWeek = 7;
constexpr std::size_t FractionDigits = 7;
// The search for a zone starts after this many characters, so the hyphens inside the date are not
// taken for a negative offset.
constexpr std::size_t CalendarDayLength = std::string_view("yyyy-mm-dd").size();

TimeSpan Scaled(double count, std::int64_t ticksEach) {
    const double ticks = std::round(count * static_cast<double>(ticksEach));
    if (std::isnan(ticks)) {
        return {};
    }
    // As a double the limit rounds up to 2^63, so whatever stays below it fits the integer. The
    // test must come before the cast, which is undefined for a value out of range.
    if (std::abs(ticks) >= static_cast<double>(MaxSpanTicks)) {
        return TimeSpan::FromTicks(ticks < 0 ? -MaxSpanTicks : MaxSpanTicks);
    }
    return TimeSpan::FromTicks(static_cast<std::int64_t>(ticks));
}

// Reads a date or a span from left to right; one mismatch fails the whole text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }
    bool Succeeded() const { return _matches && AtEnd(); }

    // A mismatch consumes nothing and is not a failure, which suits optional parts; Expect is the
    // strict form.
    bool Skip(char expected) {
        const bool found = _rest.starts_with(expected);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void Expect(char expected) { _matches = Skip(expected) && _matches; }

    // Reads exactly `digits` digits and leaves further ones, so "123:00" read as two digits fails
    // at the next Expect. The check against `max` after each digit also keeps the int from
    // overflowing, provided `max` is below a tenth of its range. Gives 0 on failure.
    int Number(std::size_t digits, int max) {
        int number = 0;
        _matches = _matches && digits > 0 && CountDigits() >= digits;
        for (; _matches && digits > 0; --digits) {
            number = number * 10 + (_rest.front() - '0');
            _rest.remove_prefix(1);
            _matches = number <= max;
        }
        return _matches ? number : 0;
    }

    // The search gives npos when only digits are left, and the minimum turns that into the
    // remaining length.
    std::size_t CountDigits() const { return std::min(_rest.find_first_not_of("0123456789"), _rest.size()); }

    // "hh:mm[:ss[.fffffff]]"
    TimeSpan TimeOfDay() {
        // A field that fails adds zero, so the result means something only if Succeeded holds
        // afterwards.
        std::int64_t ticks = Number(2, 23) * TimeSpan::TicksPerHour;
        Expect(':');
        ticks += Number(2, 59) * TimeSpan::TicksPerMinute;
        if (Skip(':')) {
            ticks += Number(2, 59) * TimeSpan::TicksPerSecond;
            ticks += Skip('.') ? Fraction() : 0;
        }
        return TimeSpan::FromTicks(ticks);
    }

private:
    std::int64_t Fraction() {
        std::string digits(_rest.substr(0, CountDigits()));
        _rest.remove_prefix(digits.size());
        _matches = _matches && !digits.empty();
        // Pads or cuts to whole ticks: "5" becomes 5000000, half a second, and digits past the
        // seventh are dropped without rounding. Padding also gives stoll something to read when
        // there were no digits.
        digits.resize(FractionDigits, '0');
        return std::stoll(digits);
    }

    std::string_view _rest;
    bool _matches = true;
};

// Where the Z or the offset of an ISO 8601 date begins; the text's length when it has neither.
std::size_t ZoneStart(std::string_view text) {
    // For "2024-03-05T10:00+02:00" this is 16, the place of the plus sign.
    return std::min(text.find_first_of("Z+-", CalendarDayLength), text.size());
}

std::string ClockText(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

// Expects a span that is not negative, since the remainder would carry a sign of its own. Half a
// second gives ".5000000".
std::string FractionText(TimeSpan span) {
    const std::int64_t fraction = span.Ticks() % TimeSpan::TicksPerSecond;
    return fraction == 0 ? "" : fmt::format(".{:07}", fraction);
}

} // namespace

TimeSpan TimeSpan::FromTicks(std::int64_t ticks) {
    TimeSpan span;
    span._ticks = std::max(ticks, -MaxSpanTicks); // So that every span can be negated.
    return span;
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scaled(milliseconds, TicksPerSecond / 1000);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scaled(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scaled(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scaled(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromDays(double days) {
    return Scaled(days, TicksPerDay);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Skip('-');
    TimeSpan span;
    // A dot before the first colon ends a day count, as in "1.02:00:00"; in "00:00:01.5" it comes
    // later and starts the fraction. Without a dot the search gives npos, which is never the
    // smaller.
    if (text.find('.') < text.find(':')) {
        span = FromTicks(scanner.Number(scanner.CountDigits(), MaxSpanTicks / TicksPerDay) * TicksPerDay);
        scanner.Expect('.');
    }
    // The largest day count plus a time of day can pass the limit, and this sum then saturates.
    // The sign is applied last, so it covers days and time alike.
    span = span + scanner.TimeOfDay();
    if (!scanner.Succeeded()) {
        return std::nullopt;
    }
    return negative ? -span : span;
}

std::string TimeSpan::ToString() const {
    if (_ticks < 0) {
        // Every part of a negative span is negative, so the sign is written once and the parts
        // come from the negated span.
        return "-" + (-*this).ToString();
    }
    return (Days() > 0 ? fmt::format("{}.", Days()) : "") + ClockText(*this) + FractionText(*this);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &sum)) {
        // Only two operands of the same sign can overflow, so the sign of the left one tells which
        // limit was passed.
        sum = _ticks < 0 ? -MaxSpanTicks : MaxSpanTicks;
    }
    return FromTicks(sum);
}

// A result before year 1 becomes the zero date, and one after 9999 becomes the last tick.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<std::int64_t>(ticks, 0, MaxDateTicks)), _kind(kind) {}

DateTime DateTime::Now() {
    return Service<Clock>().UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return Service<Clock>().UtcNow();
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch, DateTimeKind kind) {
    return DateTime(UnixEpochTicks, kind) + sinceEpoch;
}

std::optional<DateTime> DateTime::FromCalendar(const CalendarTime& time, DateTimeKind kind) {
    const std::chrono::year_month_day day = std::chrono::year(time.Year) / time.Month / time.Day;
    if (time.Year < 1 || time.Year > LastYear || !day.ok()) {
        return std::nullopt;
    }
    const std::int64_t days = std::chrono::sys_days(day).time_since_epoch().count();
    // Holds the wall reading as if it were universal time; the offset is then looked up at a first
    // estimate of the instant. Say a zone goes from +1 to +2 at 01:00 UTC and the reading is
    // 01:30. The offset at the reading is +2, the estimate is 23:30 the day before, the offset
    // there is +1, and the result is 00:30 UTC.
    const DateTime reading = FromUnixTime(TimeSpan::FromTicks(days * TimeSpan::TicksPerDay) + time.TimeOfDay, kind);
    // Near a change of summer time the offset at the reading is not yet the offset at the instant.
    return reading - (reading - reading.Offset()).Offset();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text.substr(0, ZoneStart(text)));
    CalendarTime time;
    time.Year = scanner.Number(4, LastYear);
    scanner.Expect('-');
    time.Month = scanner.Number(2, 12);
    scanner.Expect('-');
    time.Day = scanner.Number(2, 31);
    if (scanner.Skip('T') || scanner.Skip(' ')) {
        time.TimeOfDay = scanner.TimeOfDay();
    }
    if (!scanner.Succeeded()) {
        return std::nullopt;
    }
    if (ZoneStart(text) == text.size()) {
        return FromCalendar(time, DateTimeKind::Local);
    }

    const std::optional<TimeSpan> offset = ParseOffset(text);
    const std::optional<DateTime> reading = FromCalendar(time, DateTimeKind::Utc);
    if (!offset || !reading) {
        return std::nullopt;
    }
    // An offset is subtracted to reach universal time: 10:00+02:00 is the instant 08:00 UTC. The
    // offset itself is not kept, so the date is later shown in the clock's zone.
    return text.ends_with('Z') ? *reading : (*reading - *offset).ToLocalTime();
}

std::optional<TimeSpan> DateTime::ParseOffset(std::string_view text) {
    // Text without a zone leaves this empty, which TimeSpan::Parse refuses, so the result is none
    // rather than zero.
    const std::string_view zone = text.substr(ZoneStart(text));
    if (zone == "Z") {
        return TimeSpan();
    }
    return TimeSpan::Parse(zone.substr(zone.starts_with('+') ? 1 : 0));
}

TimeSpan DateTime::UnixTime() const {
    return TimeSpan::FromTicks(_ticks - UnixEpochTicks);
}

TimeSpan DateTime::Offset() const {
    // The zero date has no offset, so it reads as midnight on 1 January of year 1 in any zone, and
    // needs no Clock.
    if (_kind == DateTimeKind::Utc || IsZero()) {
        return {};
    }
    // The text has no room for an offset's seconds, nor for a reading outside the calendar.
    const std::int64_t minutes = Service<Clock>().UtcOffsetAt(*this).Ticks() / TimeSpan::TicksPerMinute;
    const std::int64_t offset = minutes * TimeSpan::TicksPerMinute;
    return TimeSpan::FromTicks(_ticks + offset < 0 || _ticks + offset > MaxDateTicks ? 0 : offset);
}

CalendarTime DateTime::Calendar() const {
    // Offset keeps this sum within the calendar and so never negative, which lets the division and
    // remainder below split it into a day and a time of day.
    const std::int64_t reading = _ticks + Offset().Ticks();
    const std::chrono::days sinceEpoch(reading / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch);
    const std::chrono::year_month_day day{std::chrono::sys_days(sinceEpoch)};
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day())), TimeSpan::FromTicks(reading % TimeSpan::TicksPerDay)};
}

DateTime DateTime::Date() const {
    CalendarTime midnight = Calendar();
    midnight.TimeOfDay = {};
    // Calendar gives only real days, so there is a value. Going back through FromCalendar uses the
    // offset in force at midnight, which may differ from the present one on a day when the clocks
    // change.
    return FromCalendar(midnight, _kind).value();
}

int DateTime::DayOfWeek() const {
    // Year 1 began on a Monday.
    return static_cast<int>(((_ticks + Offset().Ticks()) / TimeSpan::TicksPerDay + 1) % DaysPerWeek);
}

std::string DateTime::ToString() const {
    const CalendarTime time = Calendar();
    std::string fraction = FractionText(time.TimeOfDay);
    // Cuts ".5000000" to ".5". An empty fraction stays empty, because npos + 1 wraps to 0.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    const std::string reading =
        fmt::format("{:04}-{:02}-{:02}T{}{}", time.Year, time.Month, time.Day, ClockText(time.TimeOfDay), fraction);
    if (_kind == DateTimeKind::Utc) {
        return reading + 'Z';
    }
    // The sign comes from the whole offset, since at minus 30 minutes the hours are 0 and would
    // lose it.
    const TimeSpan offset = Offset();
    return fmt::format("{}{}{:02}:{:02}", reading, offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The sum saturates as a span first, and the constructor then clamps it to the calendar.
    return {(TimeSpan::FromTicks(_ticks) + span).Ticks(), _kind};
}

} // namespace engine
