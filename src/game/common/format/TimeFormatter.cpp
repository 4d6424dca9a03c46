/*
 * Turns numbers and durations into short display text. Each time formatter splits its seconds into
 * TimeParts once, then chooses a layout by the largest units present. Countdown holds the layout
 * shared by the full and medium forms, which differ in when the hours appear.
 */
#include "game/common/format/TimeFormatter.h"

#include <fmt/format.h>

#include "engine/base/Numeric.h"

namespace game {
namespace {

// Indexed by how many times the value was divided by 1000, so the order matters.
constexpr const char* Suffixes[] = {"", "k", "m", "b", "t", "q", "qi", "sx", "sp", "oc", "no", "dc"};

std::string DaysAndHours(const TimeParts& time) {
    return fmt::format("{}d {}h", time.Days, time.Hours);
}

std::string LongClock(const TimeParts& time) {
    return fmt::format("{:02}:{:02}:{:02}", time.Days * 24 + time.Hours, time.Minutes, time.Seconds);
}

std::string Countdown(const TimeParts& time, bool withHours) {
    // With days present, minutes replace hours that are 0: "1d 5m".
    if (time.Days > 0)
        return time.Hours > 0 ? DaysAndHours(time) : fmt::format("{}d {}m", time.Days, time.Minutes);
    return withHours ? LongClock(time) : fmt::format("{:02}:{:02}", time.Minutes, time.Seconds);
}

} // namespace

// Rounds to whole milliseconds before splitting, so 59.9996 becomes one full minute. The other
// parts derive from TotalMilliseconds, which must therefore be declared before them.
TimeParts::TimeParts(double seconds)
    : TotalMilliseconds(engine::Saturate<std::int64_t>(std::round(seconds * 1000))),
      Days(TotalMilliseconds / 86'400'000), Hours(TotalMilliseconds / 3'600'000 % 24),
      Minutes(TotalMilliseconds / 60'000 % 60), Seconds(TotalMilliseconds / 1000 % 60),
      Milliseconds(TotalMilliseconds % 1000) {}

std::string WithDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    std::string text = fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
    // Zeros are stripped only after a point, so "100" stays whole, while "2.0" becomes "2." and
    // then "2".
    if (text.find('.') != text.npos)
        text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

std::string TimeFormatter::NumberFormatter(double value) {
    if (value < 0)
        return "-" + NumberFormatter(-value);
    std::size_t thousands = 0;
    // Stops at the last suffix, however large the value still is.
    for (; value >= 1000 && thousands + 1 < std::size(Suffixes); ++thousands)
        value /= 1000;
    // 1500 gives "1.5k" and 123456 gives "123k"; below 1000 one decimal is kept.
    return WithDecimals(value, thousands > 0 && value >= 100 ? 0 : 1) + Suffixes[thousands];
}

std::string TimeFormatter::FormatTimeFull(float seconds) {
    const TimeParts time(seconds);
    // From one minute up the hours are shown: 65 gives "00:01:05", 45 gives "00:45".
    return Countdown(time, time.Hours > 0 || time.Minutes > 0);
}

std::string TimeFormatter::FormatTimeMedium(float seconds) {
    const TimeParts time(seconds);
    // Hours appear only when there are some, so 65 gives "01:05".
    return Countdown(time, time.Hours > 0);
}

std::string TimeFormatter::FormatTimeMinimal(float seconds) {
    const TimeParts time(seconds);
    if (time.Days > 0)
        return DaysAndHours(time);
    if (time.Hours > 0)
        return LongClock(time);
    // 65 gives "1:05", and 45 just "45".
    return time.Minutes > 0 ? fmt::format("{}:{:02}", time.Minutes, time.Seconds) : std::to_string(time.Seconds);
}

std::string TimeFormatter::FormatTimeMinimal2(float seconds) {
    const TimeParts time(seconds);
    if (time.Days > 0)
        return DaysAndHours(time);
    if (time.Hours > 0)
        return fmt::format("{:02}h {:02}m", time.Hours, time.Minutes);
    return time.Minutes > 0 ? fmt::format("{}m {:02}s", time.Minutes, time.Seconds) : fmt::format("{}s", time.Seconds);
}

std::string TimeFormatter::FormatStaticTime(float seconds) {
    const TimeParts time(seconds);
    std::string text;
    // Units at 0 are left out, so 3605 gives "1h 5s"; seconds still appear when nothing else did,
    // so 0 gives "0s".
    for (const auto& [value, unit] :
         {std::pair{time.Days, 'd'}, {time.Hours, 'h'}, {time.Minutes, 'm'}, {time.Seconds, 's'}})
        if (value > 0 || (unit == 's' && text.empty()))
            text += fmt::format("{}{}{}", text.empty() ? "" : " ", value, unit);
    return text;
}

} // namespace game
