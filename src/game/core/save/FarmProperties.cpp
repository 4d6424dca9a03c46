/*
 * Maps the farm's saved records to and from JSON and finds or adds entries in two of their lists.
 * FarmProperties::Describe is the root, and the records it holds are described by their own
 * Describe methods. The same call serves reading and writing, so a key string is part of the save
 * format: changing one cuts off the values that older saves hold under it. The two lookups work on
 * lists that have one entry per pair of type and level.
 */
#include "game/core/save/FarmProperties.h"

#include "engine/base/Numeric.h"
#include "engine/json/JsonMapping.h"

namespace game {

void FarmResourceProperties::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("level", Level);
    fields("count", Count);
}

void OrderElementProperties::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("count", Count);
}

void FarmOrderProperties::Describe(JsonFields& fields) {
    fields("condition", Condition);
    fields("rewards", Rewards);
    fields("indexOrder", IndexOrder);
}

void FarmTutorialProperties::Describe(JsonFields& fields) {
    fields("startTutorialState", StartTutorialState);
    fields("startPopupOpened", StartPopupOpened);
    fields("buyCellTutorial", BuyCellTutorial);
    fields("firstSkip", FirstSkip);
    fields("getWaterTutorialState", GetWaterTutorialState);
}

void LevelRewardsProperties::Describe(JsonFields& fields) {
    // A line that no longer reads, such as one of less than nothing, would pay nothing; the rest of the save stands.
    fields.SkippingUnreadable("unclaimedResources", UnclaimedResources);
    fields("unclaimedFarmResources", UnclaimedFarmResources);
}

void CountBuyPlantProperties::Describe(JsonFields& fields) {
    fields("resourceType", ResourceType);
    fields("levelResource", LevelResource);
    fields("buyCount", BuyCount);
}

// Counts purchases separately for each pair of type and level: the first at level 2 returns 1, the
// second 2, and a first one at level 3 starts again at 1.
int FarmAnalyticsProperties::AddCountPlantBuy(FarmResourceType type, int level) {
    // The type needs its namespace here, because the member of the same name hides it inside the
    // class.
    for (game::CountBuyPlantProperties& plant : CountBuyPlantProperties) {
        if (plant.ResourceType == type && plant.LevelResource == level)
            return plant.BuyCount = SaturatingAdd(plant.BuyCount, 1);
    }
    CountBuyPlantProperties.push_back({type, level, 1});
    return 1;
}

void FarmAnalyticsProperties::Describe(JsonFields& fields) {
    fields("indexCountOpenFarm", IndexCountOpenFarm);
    fields("countBuyPlantProperties", CountBuyPlantProperties);
    fields("indexCountBuyCellPlace", IndexCountBuyCellPlace);
    fields("indexOrderSequenceNumber", IndexOrderSequenceNumber);
}

// A pair not seen before gets an entry with Count 0, so a mere lookup can lengthen the saved list.
FarmResourceProperties& FarmProperties::GetOrCreate(FarmResourceType type, int level) {
    for (FarmResourceProperties& resource : Resources) {
        if (resource.Type == type && resource.Level == level)
            return resource;
    }
    // Resources is a std::list, so references handed out earlier stay valid when an entry is
    // added; a vector would break them.
    return Resources.emplace_back(FarmResourceProperties{type, level});
}

void FarmProperties::Describe(JsonFields& fields) {
    fields("resources", Resources);
    fields("orders", Orders);
    fields("tutorialProperties", TutorialProperties);
    fields("levelRewardsProperties", LevelRewardsProperties);
    fields("farmAnalyticsProperties", FarmAnalyticsProperties);
    fields("unlockedPlantsUpgrades", UnlockedPlantsUpgrades);
    fields("isFarmOpened", IsFarmOpened);
    fields("isNeedWaterPopupShowed", IsNeedWaterPopupShowed);
}

} // namespace game
