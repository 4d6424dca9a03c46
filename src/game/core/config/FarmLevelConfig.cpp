/*
 * Maps farm level costs and rewards to JSON, draws random reward counts and picks the rewards for
 * an index. Both random reward types share DrawCount, so their ranges behave alike. The reward
 * lists may be shorter than the number of levels, because the lookups fall back to the nearest
 * entry.
 */
#include "game/core/config/FarmLevelConfig.h"

#include "engine/base/Random.h"
#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"
#include "game/core/config/NearestEntry.h"

namespace game {
namespace {

int DrawCount(int min, int max) {
    // Range leaves out its upper end, hence the + 1: for 2 to 4 it is asked for 2 to 5 and gives
    // 2, 3 or 4. The 64-bit arithmetic keeps that + 1 from overflowing when max is the largest
    // int. Equal ends return without a draw.
    return min >= max ? min : static_cast<int>(Chance().Range(std::int64_t{min}, std::int64_t{max} + 1));
}

} // namespace

void FarmResourceData::Describe(JsonFields& fields) {
    fields("resource", Resource);
    fields.AtLeast("count", Count, 0);
}

void LevelRewardData::Describe(JsonFields& fields) {
    fields.AtMost("itemResources", ItemResources, ConfigBounds::Parts);
    fields.AtMost("farmResources", FarmResources, ConfigBounds::Parts);
}

int RandomItemResourceData::GetRandomCount() const {
    return DrawCount(MinCount, MaxCount);
}

void RandomItemResourceData::Describe(JsonFields& fields) {
    fields("itemResourceType", ItemResourceType);
    // The two counts are not compared here; a reversed pair such as 5 and 2 is read as it stands
    // and always draws 5.
    fields.AtLeast("minCount", MinCount, 0);
    fields.AtLeast("maxCount", MaxCount, 0);
}

int RandomFarmResourceData::GetRandomCount() const {
    return DrawCount(MinCount, MaxCount);
}

void RandomFarmResourceData::Describe(JsonFields& fields) {
    fields("resourceType", ResourceType);
    fields("level", Level);
    fields.AtLeast("minCount", MinCount, 0);
    fields.AtLeast("maxCount", MaxCount, 0);
}

void StickingRewardsPerLevel::Describe(JsonFields& fields) {
    fields.AtMost("itemResources", ItemResources, ConfigBounds::Parts);
    fields.AtMost("farmResources", FarmResources, ConfigBounds::Parts);
}

LevelRewardData FarmLevelConfig::LevelRewardsAt(int index) const {
    // The index is a position in the list, counted from 0: with three entries, index 10 gives the
    // third.
    return NearestEntry(LevelRewards, index);
}

StickingRewardsPerLevel FarmLevelConfig::StickingRewardsAt(int index) const {
    return NearestEntry(StickingRewards, index);
}

void FarmLevelConfig::Describe(JsonFields& fields) {
    // A level costs some experience, and levels are numbered from 1.
    fields.AtLeast("costAtLevel1", CostAtLevel1, 1);
    fields.AtLeast("anchorLevel", AnchorLevel, 1);
    fields.AtLeast("costAtAnchorLevel", CostAtAnchorLevel, 1);
    // May be negative, as no lower bound is set.
    fields("curvature", Curvature);
    fields("waterTargetLevel", WaterTargetLevel);
    fields.AtLeast("waterOnFirstLevel", WaterOnFirstLevel, 0);
    fields.AtLeast("waterCountAtTargetLevel", WaterCountAtTargetLevel, 0);
    fields.AtMost("levelRewards", LevelRewards, ConfigBounds::Entries);
    fields.AtMost("stickingRewards", StickingRewards, ConfigBounds::Entries);
}

} // namespace game
