/*
 * Draws random crops for a harvest by relative weight and maps a plant's settings to JSON.
 * GetRewards first drops the rewards without weight, then calls PickByWeight once per unit and
 * counts the results by crop.
 */
#include "game/core/config/FieldPlantConfig.h"

#include "engine/base/Random.h"
#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {
namespace {

// Walks the running total until it reaches the draw. With weights 1 and 3 the total is 4, so a
// draw of 0.5 picks the first and 2.5 the second. The list must not be empty, because the fallback
// is its last element.
const Reward& PickByWeight(const std::vector<Reward>& rewards) {
    float total = 0.0f;
    for (const Reward& reward : rewards) {
        total += reward.Probability;
    }
    const float draw = Chance().Value() * total;
    float runningTotal = 0.0f;
    for (const Reward& reward : rewards) {
        runningTotal += reward.Probability;
        if (draw <= runningTotal) {
            return reward;
        }
    }
    return rewards.back();
}

} // namespace

void Reward::Describe(JsonFields& fields) {
    fields("itemID", ItemID);
    fields("probability", Probability);
}

// Works on the unfiltered Rewards, so a crop with zero weight is listed here although GetRewards
// can't draw it.
std::vector<ItemResourceType> FieldPlantConfig::GetRewardTypes() const {
    OrderedSet<ItemResourceType> types;
    for (const Reward& reward : Rewards) {
        types.Add(reward.ItemID);
    }
    return types.Values();
}

OrderedMap<ItemResourceType, int> FieldPlantConfig::GetRewards(int count) const {
    std::vector<Reward> possible = Rewards;
    // A draw of 0 would otherwise pick a leading reward of zero weight, since the comparison
    // includes equality.
    std::erase_if(possible, [](const Reward& reward) { return reward.Probability <= 0.0f; });

    OrderedMap<ItemResourceType, int> drawn;
    // The list does not shrink between draws, so one crop can come up repeatedly. A count of 0 or
    // less gives an empty map.
    for (int i = 0; i < count && !possible.empty(); ++i) {
        ++drawn[PickByWeight(possible).ItemID];
    }
    return drawn;
}

void FieldPlantConfig::Describe(JsonFields& fields) {
    fields("plantType", PlantType);
    fields.AtLeast("capacity", Capacity, 1);
    fields.AtLeast("growthTime", GrowthTime, 0);
    fields.AtLeast("lockedTime", LockedTime, 0);
    fields.AtMost("rewards", Rewards, ConfigBounds::Parts);
}

} // namespace game
