#include "game/core/config/FarmSetup.h"

#include <algorithm>
#include <limits>

#include "engine/json/JsonMapping.h"
#include "game/core/config/NearestEntry.h"

namespace game {

int WaterSetup::ItemRewardCountAt(int step) const {
    return NearestEntry(WaterItemRewardCountByLevel, step);
}

void WaterSetup::Describe(JsonFields& fields) {
    fields("enableWaterRecovery", EnableWaterRecovery);
    fields("initialWaterCount", InitialWaterCount);
    fields("capacity", Capacity);
    fields("rechargeTime", RechargeTime);
    fields("progressiveWaterCapacity", ProgressiveWaterCapacity);
    fields("waterCapacityInHard", WaterCapacityInHard);
    fields("waterItemRewardCountByLevel", WaterItemRewardCountByLevel);
    fields("autoWatering", AutoWatering);
    fields("waterSpendNotification", WaterSpendNotification);
}

void ProgressiveConfig::Describe(JsonFields& fields) {
    fields("enabled", Enabled);
    fields("useNewRewardStickingSystem", UseNewRewardStickingSystem);
    fields("waterPerCell", WaterPerCell);
    fields("optimalRVSoftCoef", OptimalRVSoftCoef);
    fields("rvToHard", RvToHard);
    fields("stickingRewardHardToWater", StickingRewardHardToWater);
    fields("stickingRewardHardToSoft", StickingRewardHardToSoft);
}

void FarmPlantStoreConfig::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("price", Price);
    fields("unlockLevel", UnlockLevel);
}

void PriceTierData::Describe(JsonFields& fields) {
    fields("priceTier", PriceTier);
    fields("price", Price);
}

int FarmSetup::GetSellPrice(FarmResourceType type, int level) const {
    const auto plant = std::ranges::find(PlantStoreConfigs, type, &FarmPlantStoreConfig::Type);
    if (plant == PlantStoreConfigs.end()) {
        return 0;
    }
    const double price = 0.5 * level * level * plant->Price;
    return static_cast<int>(std::clamp<double>(price, 0.0, std::numeric_limits<int>::max()));
}

const PriceTierData* FarmSetup::GetCellData(PriceTier priceTier) const {
    const auto tier = std::ranges::find(PriceTierData, priceTier, &game::PriceTierData::PriceTier);
    return priceTier == PriceTier::None || tier == PriceTierData.end() ? nullptr : &*tier;
}

void FarmSetup::Describe(JsonFields& fields) {
    fields("farmEnable", FarmEnable);
    fields("waterEnable", WaterEnable);
    fields("farmUnlockLevel", FarmUnlockLevel);
    fields("waterSetup", WaterSetup);
    fields("dropSoftItems", DropSoftItems);
    fields("speedUpTime", SpeedUpTime);
    fields("plantSkipPricePer10s", PlantSkipPricePer10s);
    fields("progressiveConfig", ProgressiveConfig);
    fields("ordersConfig", OrdersConfig);
    fields("farmLevelConfig", FarmLevelConfig);
    fields("plantConfigs", PlantConfigs);
    fields("plantStoreConfigs", PlantStoreConfigs);
    fields("priceTierData", PriceTierData);
}

} // namespace game
