/*
 * Maps the settings for farm orders to JSON. OrdersConfig nests the reward settings, which in turn
 * nest the energy settings, so one call on the outer type covers the whole tree. Counts and prices
 * have a lower bound of 0.
 */
#include "game/core/config/OrdersConfig.h"

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {

void EnergyDropConfig::Describe(JsonFields& fields) {
    // The chance and the two modificators are mapped as they stand, without a bound.
    fields("energyDropChance", EnergyDropChance);
    fields("energyStartModificator", EnergyStartModificator);
    fields("energyModificator", EnergyModificator);
    fields.AtLeast("energyGrowthMaxLevel", EnergyGrowthMaxLevel, 0);
    fields("useModificatorPerCondition", UseModificatorPerCondition);
}

void OrderRewardDropConfig::Describe(JsonFields& fields) {
    fields("busterDropChance", BusterDropChance);
    fields("hardDropChance", HardDropChance);
    fields.AtLeast("farmExperienceDropCount", FarmExperienceDropCount, 0);
    fields("energyDropConfig", EnergyDropConfig);
    fields("dropSoft", DropSoft);
}

void OrdersConfig::FarmResourcePrice::Describe(JsonFields& fields) {
    fields("type", Type);
    fields.AtLeast("price", Price, 0);
}

void OrdersConfig::Describe(JsonFields& fields) {
    fields("minConditionCountMultiplier", MinConditionCountMultiplier);
    fields("maxConditionCountMultiplier", MaxConditionCountMultiplier);
    fields("orderRewardDropConfig", OrderRewardDropConfig);
    fields.AtLeast("maxOrders", MaxOrders, 0);
    // The cap limits the length of the list; each price is bounded by its own Describe. A crop
    // listed twice is not refused here.
    fields.AtMost("prices", Prices, ConfigBounds::Entries);
    fields("weightStrength", WeightStrength);
    fields("weightsMinChance", WeightsMinChance);
    fields("weightsLeftOffset", WeightsLeftOffset);
}

} // namespace game
