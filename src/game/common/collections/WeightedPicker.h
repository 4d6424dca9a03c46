#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/Numeric.h"

namespace game {

/// A source of chance that a test can stand in for.
class IRng {
public:
    virtual ~IRng() = default;
    virtual int NextInt(int minInclusive, int maxExclusive) = 0;
};

namespace WeightedPicker {

/// An item with a weight of 0 or less is never chosen. Throws std::logic_error when all are like that.
template <class T>
const T& Pick(const std::vector<std::pair<T, int>>& items, IRng& rng) {
    int total = 0;
    for (const auto& [item, weight] : items)
        total = engine::SaturatingAdd(total, std::max(weight, 0));
    if (total <= 0)
        throw std::logic_error("Total weight must be > 0.");
    int roll = rng.NextInt(0, total);
    for (const auto& [item, weight] : items)
        if ((roll -= std::max(weight, 0)) < 0)
            return item;
    return items.back().first;
}

} // namespace WeightedPicker
} // namespace game
