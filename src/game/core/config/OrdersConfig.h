#pragma once

#include <vector>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

/// The energy that a farm order pays.
struct EnergyDropConfig {
    float EnergyDropChance = 0.0f;
    float EnergyStartModificator = 0.0f;
    float EnergyModificator = 0.0f;
    int EnergyGrowthMaxLevel = 0;
    bool UseModificatorPerCondition = false;

    void Describe(JsonFields& fields);
};

/// What a farm order pays.
struct OrderRewardDropConfig {
    float BusterDropChance = 0.0f;
    float HardDropChance = 0.0f;
    int FarmExperienceDropCount = 0;
    game::EnergyDropConfig EnergyDropConfig{};
    bool DropSoft = false;

    void Describe(JsonFields& fields);
};

/// How farm orders are generated.
struct OrdersConfig {
    /// The worth of one unit of a crop in coins.
    struct FarmResourcePrice {
        ItemResourceType Type{};
        int Price = 0;

        void Describe(JsonFields& fields);
    };

    float MinConditionCountMultiplier = 0.0f;
    float MaxConditionCountMultiplier = 0.0f;
    game::OrderRewardDropConfig OrderRewardDropConfig{};
    int MaxOrders = 0;
    std::vector<FarmResourcePrice> Prices{};
    /// These three shape how orders favour the crops of the player's farm level.
    float WeightStrength = 0.0f;
    float WeightsMinChance = 0.0f;
    int WeightsLeftOffset = 0;

    void Describe(JsonFields& fields);
};

} // namespace game
