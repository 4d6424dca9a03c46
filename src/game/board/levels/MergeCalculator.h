#pragma once

#include <stdexcept>

/// Counts in base stickers: two equal stickers make one of the next step, so a sticker at step s is worth 2^s.
/// Each function throws std::out_of_range for a step that is negative or too large to count.
namespace game::MergeCalculator {

inline constexpr int MostSteps = 30;

constexpr int GetBaseStickersCount(int stepsCount) {
    if (stepsCount < 1 || stepsCount > MostSteps + 1)
        throw std::out_of_range("Уровень должен быть не меньше 1 (Parameter 'stepsCount')");
    return 1 << (stepsCount - 1);
}

constexpr int GetBaseStickersCountByStep(int step) {
    return GetBaseStickersCount(step > MostSteps ? 0 : step + 1);
}

constexpr int GetBaseStickersCountByMerges(int mergesCount) {
    return GetBaseStickersCountByStep(mergesCount);
}

[[deprecated("Use GetBaseStickersCount")]] constexpr int GetCountStickerMerges(int steps) {
    return GetBaseStickersCount(steps);
}

} // namespace game::MergeCalculator
