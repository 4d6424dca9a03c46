#pragma once

#include <string>

#include "game/common/math/MathUtils.h"

/// Counts that are never rounded up, and times in words.
namespace game::VisualTextUtils {

/// "5m", "5 min", "5 minutes".
enum class WordLengthMode { OneLetter, Short, Full };

/// "999", "9.9k", "99k", "1.5m". Made shorter, 150,000 is "0.1m".
std::string ClampCount(std::int64_t count, bool isMakeItShorter = false);
std::string ClampCountIfBig(std::int64_t count, std::int64_t minCountToClamp);
/// `format`, such as "{:.1f}", is for a count below 10.
std::string VisualClampFloatCount(float count, std::string_view format);

/// From the largest unit down: "1h 0m 5s". A round time may stop at its first: "1h".
std::string TimeToCasualString(double seconds, bool removeZeroTails, RoundMode secondsRoundMode);
/// At most that many units from the largest down: "1 hours 5 min".
std::string TimeToString(double seconds, WordLengthMode mode, int maxMemberCount, bool removeZeroTails);
/// In the largest unit alone: "1.5 hours".
std::string TimeToSingleString(double seconds, WordLengthMode mode, bool enableFracPart, RoundMode roundMode);
std::string GetSingleString(float count, std::string_view singular, std::string_view plural, bool space,
                            bool enableFracPart, RoundMode roundMode);

} // namespace game::VisualTextUtils
