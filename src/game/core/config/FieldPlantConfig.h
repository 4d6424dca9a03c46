#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/core/resources/ItemResourceType.h"
#include "game/farm/FarmItemID.h"

namespace game {

/// A crop that a harvest may yield; the probability is a relative weight.
struct Reward {
    ItemResourceType ItemID{};
    float Probability = 0.0f;

    void Describe(JsonFields& fields);
};

struct BurstRewards {
    ItemResourceType ItemID{};
    int Amount = 0;
};

/// The growth and yield of one kind of plant at one level.
struct FieldPlantConfig {
    FarmItemID PlantType{};
    /// The units that it can hold.
    int Capacity = 0;
    /// Seconds per unit, and seconds before a new plant starts to grow.
    float GrowthTime = 0.0f;
    float LockedTime = 0.0f;
    std::vector<Reward> Rewards{};

    /// Units per growth cycle.
    int GetCount() const { return 1; }
    /// Each crop once, in the order of the rewards.
    std::vector<ItemResourceType> GetRewardTypes() const;
    /// Draws `count` crops by weight; empty when no reward has a weight.
    OrderedMap<ItemResourceType, int> GetRewards(int count) const;

    void Describe(JsonFields& fields);
};

} // namespace game
