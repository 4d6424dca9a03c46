/*
 * Turns a list of crops into order weights that peak near the newest crop, and draws crops by such
 * weights. ApplyNormalWeightsInPlace overwrites the values of the map it is given and keeps its
 * keys. FarmLootPicker holds a reference to its weights rather than a copy, so that map has to
 * outlive the picker, and later changes to it affect the next draw.
 */
#include "game/farm/orders/WeightGenerator.h"
#include "engine/base/Random.h"

#include <cmath>
#include <vector>

#include "engine/base/Random.h"

namespace game {
namespace {

// Under the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// The draws that decide how many crops an order asks for.
constexpr float OneCropBelow = 0.5f;
// A draw of 0.7 asks for two crops, and one of 0.95 passes both bounds and asks for three.
constexpr float TwoCropsBelow = 0.9f;

} // namespace

int WeightGenerator::IndexOf(const OrderedMap<ItemResourceType, int>& weights, ItemResourceType value) {
    int index = 0;
    for (const auto& [key, weight] : weights) {
        if (key == value)
            return index;
        ++index;
    }
    return -1;
}

void WeightGenerator::ApplyNormalWeightsInPlace(OrderedMap<ItemResourceType, int>& weights,
                                                ItemResourceType lastUnlocked, int offsetLeft, float strength,
                                                float minChance, int scale) {
    const int n = static_cast<int>(weights.size());
    if (n == 0)
        return;
    // An unknown crop counts as the first, and a negative offset as none. With the newest at index
    // 4 and an offset of 1 the peak is at 3; an offset of 9 stops at 0.
    const int centre = std::clamp(std::max(IndexOf(weights, lastUnlocked), 0) - std::max(offsetLeft, 0), 0, n - 1);
    minChance = std::clamp(minChance, 0.0f, 1.0f);
    // The total is raised until the smallest share is worth at least one unit: a minChance of 0.25
    // needs 4, even if the scale is 1.
    const float total = std::max(std::ceil(1.0f / std::max(minChance, 0.000001f)), static_cast<float>(scale));
    const float even = total / static_cast<float>(n);
    // The guaranteed shares already use up the whole, so nothing is left for the bell to divide:
    // four crops at 0.25 with a total of 100 get 25 each.
    if (minChance * static_cast<float>(n) >= 0.999999f) {
        for (auto& [key, weight] : weights)
            weight = std::max(1, RoundHalfEven(even));
        return;
    }
    std::vector<float> bell(static_cast<std::size_t>(n));
    float sum = 0;
    for (int j = 0; j < n; ++j) {
        const float z = (static_cast<float>(j - centre)) / std::max(strength, 0.001f);
        bell[static_cast<std::size_t>(j)] = std::exp(-0.5f * z * z);
        sum += bell[static_cast<std::size_t>(j)];
    }
    int j = 0;
    for (auto& [key, weight] : weights) {
        if (sum <= 1e-9f) {
            weight = std::max(1, RoundHalfEven(even));
        } else {
            // Each crop gets the minimum plus its part of what remains. Three crops, minChance
            // 0.1, strength 1, peak on the last and total 100 give 15, 34 and 50; rounding can
            // move the sum off the total.
            const float share =
                minChance + (1 - minChance * static_cast<float>(n)) * bell[static_cast<std::size_t>(j)] / sum;
            weight = std::max(1, RoundHalfEven(static_cast<double>(share * total)));
        }
        ++j;
    }
}

int FarmLootPicker::SamplePickCount() {
    const float draw = Chance().Value();
    return draw < OneCropBelow ? 1 : draw < TwoCropsBelow ? 2 : 3;
}

OrderedMap<ItemResourceType, int>
FarmLootPicker::PickSpawnItems(const OrderedMap<ItemResourceType, int>& candidates) const {
    if (candidates.size() == 0)
        return {};
    const int k = std::min(SamplePickCount(), static_cast<int>(candidates.size()));
    return SampleWithoutReplacement(candidates, _globalWeights, k);
}

OrderedMap<ItemResourceType, int>
FarmLootPicker::SampleWithoutReplacement(const OrderedMap<ItemResourceType, int>& candidates,
                                         const OrderedMap<ItemResourceType, int>& weights, int k) {
    struct Entry {
        ItemResourceType Crop;
        int Weight;
    };
    std::vector<Entry> left;
    double total = 0;
    for (const auto& [crop, value] : candidates) {
        const int weight = weights.ValueOr(crop, 0);
        // A crop with no weight, or none above zero, still counts as 1 and can be drawn.
        left.push_back({crop, weight > 0 ? weight : 1});
        total += left.back().Weight;
    }
    OrderedMap<ItemResourceType, int> result;
    if (k <= 0 || left.empty())
        return result;
    const int picks = std::min(k, static_cast<int>(left.size()));
    for (int pick = 0; pick < picks; ++pick) {
        // Walks the running sum up to the target. With weights 5, 3 and 2 and a draw of 0.6 the
        // target is 6; the sum goes 5, then 8, so the second crop is chosen.
        const double target = total * Chance().Value();
        std::size_t chosen = 0;
        double running = 0;
        for (std::size_t i = 0; i < left.size(); ++i) {
            running += left[i].Weight;
            if (running >= target) {
                chosen = i;
                break;
            }
        }
        // The result carries the candidate's own value, not its weight.
        result[left[chosen].Crop] = candidates.At(left[chosen].Crop);
        total -= left[chosen].Weight;
        // The last entry fills the gap, and the total has already lost the chosen weight, so the
        // next draw covers just the crops that are left.
        left[chosen] = left.back();
        left.pop_back();
    }
    return result;
}

} // namespace game
