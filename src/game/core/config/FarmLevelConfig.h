#pragma once

#include <vector>

#include "game/core/resources/ItemResourceData.h"
#include "game/farm/FarmItemID.h"

namespace game {

/// A number of plants, as a reward.
struct FarmResourceData {
    FarmItemID Resource{};
    int Count = 0;

    void Describe(JsonFields& fields);
};

/// What reaching a farm level pays.
struct LevelRewardData {
    std::vector<ItemResourceData> ItemResources{};
    std::vector<FarmResourceData> FarmResources{};

    void Describe(JsonFields& fields);
};

struct RandomItemResourceData {
    game::ItemResourceType ItemResourceType{};
    int MinCount = 0;
    int MaxCount = 0;

    /// Both ends included; MinCount when the range is reversed.
    int GetRandomCount() const;

    void Describe(JsonFields& fields);
};

struct RandomFarmResourceData {
    FarmResourceType ResourceType{};
    int Level = 0;
    int MinCount = 0;
    int MaxCount = 0;

    game::FarmItemID FarmItemID() const { return {ResourceType, Level}; }
    /// Both ends included; MinCount when the range is reversed.
    int GetRandomCount() const;

    void Describe(JsonFields& fields);
};

/// What a completed picture sends to the farm.
struct StickingRewardsPerLevel {
    std::vector<RandomItemResourceData> ItemResources{};
    std::vector<RandomFarmResourceData> FarmResources{};

    void Describe(JsonFields& fields);
};

/// The experience that farm levels cost, and what they pay.
struct FarmLevelConfig {
    int CostAtLevel1 = 0;
    int AnchorLevel = 0;
    int CostAtAnchorLevel = 0;
    float Curvature = 0.0f;
    int WaterTargetLevel = 0;
    int WaterOnFirstLevel = 0;
    int WaterCountAtTargetLevel = 0;
    std::vector<LevelRewardData> LevelRewards{};
    std::vector<StickingRewardsPerLevel> StickingRewards{};

    /// An index outside the list takes the nearest entry, and an empty list pays nothing.
    LevelRewardData LevelRewardsAt(int index) const;
    StickingRewardsPerLevel StickingRewardsAt(int index) const;

    void Describe(JsonFields& fields);
};

} // namespace game
