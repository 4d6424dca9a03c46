#include "game/core/config/ItemResourcesSetup.h"

#include <algorithm>

#include "engine/json/JsonMapping.h"

namespace game {

void GetMorePrice::Describe(JsonFields& fields) {
    fields("price", Price);
    fields("rewardCount", RewardCount);
    if (fields.IsReading()) {
        Price = std::max(Price, 0);
        RewardCount = std::max(RewardCount, 0);
    }
}

void ItemResourcesSetup::Describe(JsonFields& fields) {
    fields("initialEnergyCount", InitialEnergyCount);
    fields("initialHardCount", InitialHardCount);
    fields("energyCapacity", EnergyCapacity);
    fields("energyRechargeTime", EnergyRechargeTime);
    fields("enableNewGetMoreEnergy", EnableNewGetMoreEnergy);
    fields("getMoreEnergyPrices", GetMoreEnergyPrices);
    fields("energyRVReward", EnergyRVReward);
    fields("getMoreSoftPrice", GetMoreSoftPrice);
    fields("softRVReward", SoftRVReward);
    fields("getMoreWaterPrice", GetMoreWaterPrice);
    fields("waterRVReward", WaterRVReward);
    fields("initialEventEnergyCount", InitialEventEnergyCount);
    fields("eventEnergyCapacity", EventEnergyCapacity);
    fields("eventEnergyRechargeTime", EventEnergyRechargeTime);
    fields("getMoreEventEnergyPrices", GetMoreEventEnergyPrices);
    if (fields.IsReading() && EnergyRVReward <= 0) {
        EnergyRVReward = DefaultEnergyRVReward;
    }
}

} // namespace game
