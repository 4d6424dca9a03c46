#include "game/core/config/OrdersConfig.h"

#include "engine/json/JsonMapping.h"

namespace game {

void EnergyDropConfig::Describe(JsonFields& fields) {
    fields("energyDropChance", EnergyDropChance);
    fields("energyStartModificator", EnergyStartModificator);
    fields("energyModificator", EnergyModificator);
    fields("energyGrowthMaxLevel", EnergyGrowthMaxLevel);
    fields("useModificatorPerCondition", UseModificatorPerCondition);
}

void OrderRewardDropConfig::Describe(JsonFields& fields) {
    fields("busterDropChance", BusterDropChance);
    fields("hardDropChance", HardDropChance);
    fields("farmExperienceDropCount", FarmExperienceDropCount);
    fields("energyDropConfig", EnergyDropConfig);
    fields("dropSoft", DropSoft);
}

void OrdersConfig::FarmResourcePrice::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("price", Price);
}

void OrdersConfig::Describe(JsonFields& fields) {
    fields("minConditionCountMultiplier", MinConditionCountMultiplier);
    fields("maxConditionCountMultiplier", MaxConditionCountMultiplier);
    fields("orderRewardDropConfig", OrderRewardDropConfig);
    fields("maxOrders", MaxOrders);
    fields("prices", Prices);
    fields("weightStrength", WeightStrength);
    fields("weightsMinChance", WeightsMinChance);
    fields("weightsLeftOffset", WeightsLeftOffset);
}

} // namespace game
