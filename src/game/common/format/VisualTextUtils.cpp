/*
 * Shortens counts to texts such as "9.9k" and spells seconds out in days, hours, minutes and
 * seconds. A time first goes through TimeMembers, which splits it by unit and finds the largest
 * unit in use; the public functions then choose how many units to print and in what word length.
 * TimeToSingleString takes just that largest unit from it and leaves the wording to
 * GetSingleString. Nothing is kept between calls.
 */
#include "game/common/format/VisualTextUtils.h"

#include <array>

#include <fmt/format.h>

#include "game/common/format/TimeFormatter.h"

namespace game::VisualTextUtils {
namespace {

struct Unit {
    double Seconds;
    /// By WordLengthMode.
    std::array<const char*, 3> Plural;
    std::array<const char*, 3> Singular;
};

// Largest first, in the order of TimeMembers::Values, since one index serves both.
// TimeMembers::Text prints Plural alone, so a single hour reads "1 hours"; Singular is for
// TimeToSingleString.
constexpr Unit Units[] = {
    {86400, {"d", "days", "days"}, {"d", "day", "day"}},
    {3600, {"h", "hours", "hours"}, {"h", "hour", "hour"}},
    {60, {"m", "min", "minutes"}, {"m", "min", "minute"}},
    {1, {"s", "sec", "seconds"}, {"s", "sec", "second"}},
};
constexpr int UnitCount = std::size(Units);

/// A time as so many of each of the Units.
struct TimeMembers {
    TimeMembers(double seconds, RoundMode secondsRoundMode) {
        const TimeParts time(seconds);
        // The milliseconds rejoin the seconds so that the round mode can see them: 4.2 s gives 5
        // with Ceil and 4 with Floor.
        const float exact = static_cast<float>(time.Seconds) + static_cast<float>(time.Milliseconds) / 1000;
        Values = {time.Days, time.Hours, time.Minutes, MathUtils::RoundToInt(exact, secondsRoundMode)};
        // Stops at the seconds at the latest, so a time of zero still has one unit to print: "0s".
        while (First < UnitCount - 1 && Values[First] <= 0)
            ++First;
    }

    /// `end`, moved back over the zeros before it.
    int WithoutZeroTail(int end) const {
        // The first unit stays even when it is zero, and so does a zero between others: 1h 0m 0s
        // ends after the hours, while 1h 0m 5s loses nothing.
        while (end > First + 1 && Values[end - 1] == 0)
            --end;
        return end;
    }

    std::string Text(int end, WordLengthMode mode) const {
        std::string text;
        for (int i = First; i < end; ++i)
            text +=
                fmt::format("{}{}{}{}", i > First ? " " : "", Values[i], mode == WordLengthMode::OneLetter ? "" : " ",
                            Units[i].Plural.at(static_cast<int>(mode)));
        return text;
    }

    std::array<std::int64_t, UnitCount> Values;
    int First = 0;
};

std::string InUnits(std::int64_t count, std::int64_t unit, char suffix) {
    const float value = static_cast<float>(count) / static_cast<float>(unit);
    // From ten units up the decimal is dropped: 9,990 gives "9.9k" and 10,500 gives "10k".
    return fmt::format("{}{}", count >= 10 * unit ? MathUtils::Floor0(value) : MathUtils::Floor1(value), suffix);
}

} // namespace

std::string ClampCount(std::int64_t count, bool isMakeItShorter) {
    if (count >= 1'000'000'000)
        return InUnits(count, 1'000'000'000, 'b');
    if (count >= (isMakeItShorter ? 100'000 : 1'000'000))
        return InUnits(count, 1'000'000, 'm');
    return count < 1000 ? std::to_string(count) : InUnits(count, 1000, 'k');
}

std::string ClampCountIfBig(std::int64_t count, std::int64_t minCountToClamp) {
    return count < minCountToClamp ? std::to_string(count) : ClampCount(count);
}

std::string VisualClampFloatCount(float count, std::string_view format) {
    // The format is known only at run time, so fmt reports a malformed one by throwing.
    return count < 10 ? fmt::format(fmt::runtime(format), count) : ClampCount(engine::Saturate<std::int64_t>(count));
}

std::string TimeToCasualString(double seconds, bool removeZeroTails, RoundMode secondsRoundMode) {
    const TimeMembers time(seconds, secondsRoundMode);
    // All or nothing: 3600 s shrinks to "1h", but 3900 s keeps its last zero, "1h 5m 0s".
    const bool isRound = removeZeroTails && time.WithoutZeroTail(UnitCount) == time.First + 1;
    return time.Text(isRound ? time.First + 1 : UnitCount, WordLengthMode::OneLetter);
}

std::string TimeToString(double seconds, WordLengthMode mode, int maxMemberCount, bool removeZeroTails) {
    const TimeMembers time(seconds, RoundMode::Ceil);
    // With two units allowed, 3905 s starts at the hours and ends after the minutes, "1h 5m"; the
    // seconds are cut off.
    const int end = time.First + std::min(maxMemberCount, UnitCount - time.First);
    return time.Text(removeZeroTails ? time.WithoutZeroTail(end) : end, mode);
}

std::string TimeToSingleString(double seconds, WordLengthMode mode, bool enableFracPart, RoundMode roundMode) {
    const Unit& unit = Units[TimeMembers(seconds, RoundMode::Floor).First];
    const int length = static_cast<int>(mode);
    return GetSingleString(static_cast<float>(seconds / unit.Seconds), unit.Singular.at(length), unit.Plural.at(length),
                           mode != WordLengthMode::OneLetter, enableFracPart, roundMode);
}

std::string GetSingleString(float count, std::string_view singular, std::string_view plural, bool space,
                            bool enableFracPart, RoundMode roundMode) {
    // Floored when a tenth follows, or 1.7 could come out as "2.7".
    const int whole = MathUtils::RoundToInt(count, enableFracPart ? RoundMode::Floor : roundMode);
    const int tenth = engine::FloorToInt(count * 10) % 10;
    const std::string fraction = enableFracPart && tenth > 0 ? fmt::format(".{}", tenth) : "";
    return fmt::format("{}{}{}{}", whole, fraction, space ? " " : "", whole == 1 && tenth == 0 ? singular : plural);
}

} // namespace game::VisualTextUtils
