/*
 * Maps starting amounts, energy refill and the get-more offers to JSON, and repairs some values
 * after reading. The repairs run only when reading, so writing leaves the members unchanged.
 */
#include "game/core/config/ItemResourcesSetup.h"

#include <algorithm>

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {

void GetMorePrice::Describe(JsonFields& fields) {
    fields("price", Price);
    fields("rewardCount", RewardCount);
    // Runs after both fields are read, because it corrects the values just loaded: a price of -5
    // becomes 0.
    if (fields.IsReading()) {
        Price = std::max(Price, 0);
        RewardCount = std::max(RewardCount, 0);
    }
}

void ItemResourcesSetup::Describe(JsonFields& fields) {
    fields.AtLeast("initialEnergyCount", InitialEnergyCount, 0);
    fields.AtLeast("initialHardCount", InitialHardCount, 0);
    fields.AtLeast("energyCapacity", EnergyCapacity, 0);
    // The lower bound is 1, not 0, so that a unit takes some time to refill; the event energy
    // below has the same bound.
    fields.AtLeast("energyRechargeTime", EnergyRechargeTime, 1);
    fields("enableNewGetMoreEnergy", EnableNewGetMoreEnergy);
    fields.AtMost("getMoreEnergyPrices", GetMoreEnergyPrices, ConfigBounds::Parts);
    fields("energyRVReward", EnergyRVReward);
    fields("getMoreSoftPrice", GetMoreSoftPrice);
    fields.AtLeast("softRVReward", SoftRVReward, 0);
    fields("getMoreWaterPrice", GetMoreWaterPrice);
    fields.AtLeast("waterRVReward", WaterRVReward, 0);
    fields.AtLeast("initialEventEnergyCount", InitialEventEnergyCount, 0);
    fields.AtLeast("eventEnergyCapacity", EventEnergyCapacity, 0);
    fields.AtLeast("eventEnergyRechargeTime", EventEnergyRechargeTime, 1);
    fields.AtMost("getMoreEventEnergyPrices", GetMoreEventEnergyPrices, ConfigBounds::Parts);
    // Zero counts as unset here, unlike the soft and water rewards, where 0 is allowed: both 0 and
    // -3 turn into 25.
    if (fields.IsReading() && EnergyRVReward <= 0) {
        EnergyRVReward = DefaultEnergyRVReward;
    }
}

} // namespace game
