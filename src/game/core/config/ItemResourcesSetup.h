#pragma once

#include <vector>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// An amount sold for gems; a negative number reads as 0.
struct GetMorePrice {
    int Price = 0;
    int RewardCount = 0;

    void Describe(JsonFields& fields);
};

/// Starting amounts, the two energies' refill, and what the get-more popups offer.
struct ItemResourcesSetup {
    static constexpr int DefaultEnergyRVReward = 25;

    int InitialEnergyCount = 0;
    int InitialHardCount = 0;
    int EnergyCapacity = 0;
    /// Seconds per unit.
    int EnergyRechargeTime = 0;
    bool EnableNewGetMoreEnergy = false;
    std::vector<GetMorePrice> GetMoreEnergyPrices{};
    int EnergyRVReward = DefaultEnergyRVReward;
    /// A section without these two prices keeps the packaged ones.
    GetMorePrice GetMoreSoftPrice{100, 50};
    GetMorePrice GetMoreWaterPrice{60, 15};
    int SoftRVReward = 0;
    int WaterRVReward = 0;
    int InitialEventEnergyCount = 0;
    int EventEnergyCapacity = 0;
    int EventEnergyRechargeTime = 0;
    std::vector<GetMorePrice> GetMoreEventEnergyPrices{};

    void Describe(JsonFields& fields);
};

} // namespace game
