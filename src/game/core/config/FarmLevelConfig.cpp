#include "game/core/config/FarmLevelConfig.h"

#include "engine/base/Random.h"
#include "engine/json/JsonMapping.h"
#include "game/core/config/NearestEntry.h"

namespace game {
namespace {

int DrawCount(int min, int max) {
    return min >= max ? min : static_cast<int>(Chance().Range(std::int64_t{min}, std::int64_t{max} + 1));
}

} // namespace

void FarmResourceData::Describe(JsonFields& fields) {
    fields("resource", Resource);
    fields("count", Count);
}

void LevelRewardData::Describe(JsonFields& fields) {
    fields("itemResources", ItemResources);
    fields("farmResources", FarmResources);
}

int RandomItemResourceData::GetRandomCount() const {
    return DrawCount(MinCount, MaxCount);
}

void RandomItemResourceData::Describe(JsonFields& fields) {
    fields("itemResourceType", ItemResourceType);
    fields("minCount", MinCount);
    fields("maxCount", MaxCount);
}

int RandomFarmResourceData::GetRandomCount() const {
    return DrawCount(MinCount, MaxCount);
}

void RandomFarmResourceData::Describe(JsonFields& fields) {
    fields("resourceType", ResourceType);
    fields("level", Level);
    fields("minCount", MinCount);
    fields("maxCount", MaxCount);
}

void StickingRewardsPerLevel::Describe(JsonFields& fields) {
    fields("itemResources", ItemResources);
    fields("farmResources", FarmResources);
}

LevelRewardData FarmLevelConfig::LevelRewardsAt(int index) const {
    return NearestEntry(LevelRewards, index);
}

StickingRewardsPerLevel FarmLevelConfig::StickingRewardsAt(int index) const {
    return NearestEntry(StickingRewards, index);
}

void FarmLevelConfig::Describe(JsonFields& fields) {
    fields("costAtLevel1", CostAtLevel1);
    fields("anchorLevel", AnchorLevel);
    fields("costAtAnchorLevel", CostAtAnchorLevel);
    fields("curvature", Curvature);
    fields("waterTargetLevel", WaterTargetLevel);
    fields("waterOnFirstLevel", WaterOnFirstLevel);
    fields("waterCountAtTargetLevel", WaterCountAtTargetLevel);
    fields("levelRewards", LevelRewards);
    fields("stickingRewards", StickingRewards);
}

} // namespace game
