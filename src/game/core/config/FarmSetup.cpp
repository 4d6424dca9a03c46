/*
 * Maps the farm's settings to JSON and answers price and reward lookups from them. FarmSetup hands
 * each nested section to that section's own Describe, which keeps bounds beside the fields they
 * protect. The lookups search the lists as read: a missing plant sells for 0, while a missing
 * price tier gives null, which callers must check.
 */
#include "game/core/config/FarmSetup.h"

#include <algorithm>
#include <limits>

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"
#include "game/core/config/NearestEntry.h"

namespace game {

int WaterSetup::ItemRewardCountAt(int step) const {
    return NearestEntry(WaterItemRewardCountByLevel, step);
}

void WaterSetup::Describe(JsonFields& fields) {
    fields("enableWaterRecovery", EnableWaterRecovery);
    fields.AtLeast("initialWaterCount", InitialWaterCount, 0);
    fields.AtLeast("capacity", Capacity, 0);
    // At least one second per unit, so that code dividing elapsed time by it never meets a zero
    // from the document.
    fields.AtLeast("rechargeTime", RechargeTime, 1);
    fields("progressiveWaterCapacity", ProgressiveWaterCapacity);
    fields.AtLeast("waterCapacityInHard", WaterCapacityInHard, 0);
    // One call bounds the length of the list, the next the value of its entries; both are needed.
    fields.AtMost("waterItemRewardCountByLevel", WaterItemRewardCountByLevel, ConfigBounds::Parts);
    fields.AtLeast("waterItemRewardCountByLevel", WaterItemRewardCountByLevel, 0);
    fields("autoWatering", AutoWatering);
    fields("waterSpendNotification", WaterSpendNotification);
}

void ProgressiveConfig::Describe(JsonFields& fields) {
    fields("enabled", Enabled);
    fields("useNewRewardStickingSystem", UseNewRewardStickingSystem);
    fields.AtLeast("waterPerCell", WaterPerCell, 0);
    fields("optimalRVSoftCoef", OptimalRVSoftCoef);
    fields.AtLeast("rvToHard", RvToHard, 0);
    fields.AtLeast("stickingRewardHardToWater", StickingRewardHardToWater, 0);
    fields.AtLeast("stickingRewardHardToSoft", StickingRewardHardToSoft, 0);
}

void FarmPlantStoreConfig::Describe(JsonFields& fields) {
    fields("type", Type);
    fields.AtLeast("price", Price, 0);
    fields("unlockLevel", UnlockLevel);
}

void PriceTierData::Describe(JsonFields& fields) {
    fields("priceTier", PriceTier);
    fields.AtLeast("price", Price, 0);
}

int FarmSetup::GetSellPrice(FarmResourceType type, int level) const {
    const auto plant = std::ranges::find(PlantStoreConfigs, type, &FarmPlantStoreConfig::Type);
    if (plant == PlantStoreConfigs.end()) {
        return 0;
    }
    // Half the shop price times the level squared: a price of 10 gives 5 at level 1 and 45 at
    // level 3. Starting with 0.5 makes the whole product a double, so large levels cannot overflow
    // an int.
    const double price = 0.5 * level * level * plant->Price;
    // Clamped before the cast, because converting a double outside the int range is undefined.
    // Fractions are dropped, so 2.5 becomes 2.
    return static_cast<int>(std::clamp<double>(price, 0.0, std::numeric_limits<int>::max()));
}

const PriceTierData* FarmSetup::GetCellData(PriceTier priceTier) const {
    const auto tier = std::ranges::find(PriceTierData, priceTier, &game::PriceTierData::PriceTier);
    // None gives null even if the list has an entry for it. The result points into the list and
    // lasts only while that is unchanged.
    return priceTier == PriceTier::None || tier == PriceTierData.end() ? nullptr : &*tier;
}

void FarmSetup::Describe(JsonFields& fields) {
    fields("farmEnable", FarmEnable);
    fields("waterEnable", WaterEnable);
    fields.AtLeast("farmUnlockLevel", FarmUnlockLevel, 0);
    fields("waterSetup", WaterSetup);
    fields("dropSoftItems", DropSoftItems);
    fields.AtLeast("speedUpTime", SpeedUpTime, 0);
    fields.AtLeast("plantSkipPricePer10s", PlantSkipPricePer10s, 0);
    fields("progressiveConfig", ProgressiveConfig);
    fields("ordersConfig", OrdersConfig);
    fields("farmLevelConfig", FarmLevelConfig);
    // Plants and their shop entries are separate lists; GetSellPrice consults only the second.
    fields.AtMost("plantConfigs", PlantConfigs, ConfigBounds::Entries);
    fields.AtMost("plantStoreConfigs", PlantStoreConfigs, ConfigBounds::Entries);
    fields.AtMost("priceTierData", PriceTierData, ConfigBounds::Entries);
}

} // namespace game
