#pragma once

#include <cstdint>
#include <string>

namespace game {

/// A number of seconds in its parts, after rounding to the millisecond. A negative time has negative parts.
struct TimeParts {
    explicit TimeParts(double seconds);

    std::int64_t TotalMilliseconds;
    std::int64_t Days, Hours, Minutes, Seconds, Milliseconds;
};

/// `value` with at most that many decimals: halves round away from zero, and trailing zeros are dropped.
std::string WithDecimals(double value, int decimals);

/// The short texts of countdowns and big numbers. They are short enough to cost no allocation.
namespace TimeFormatter {

/// "999.9", "1.5k", "123k".
std::string NumberFormatter(double value);
/// "2d 4h", "00:05:00", "00:42".
std::string FormatTimeFull(float seconds);
/// "2d 4h", "01:05:00", "05:00".
std::string FormatTimeMedium(float seconds);
/// "2d 0h", "01:05:00", "5:07", "7".
std::string FormatTimeMinimal(float seconds);
/// "2d 4h", "03h 20m", "5m 07s", "7s".
std::string FormatTimeMinimal2(float seconds);
/// Every part that is not zero: "1h 5s".
std::string FormatStaticTime(float seconds);

} // namespace TimeFormatter
} // namespace game
