#pragma once

#include "game/core/config/FarmLevelConfig.h"
#include "game/core/config/FieldPlantConfig.h"
#include "game/core/config/OrdersConfig.h"
#include "game/farm/field/PriceTier.h"

namespace game {

/// The farm's water supply.
struct WaterSetup {
    bool EnableWaterRecovery = false;
    int InitialWaterCount = 0;
    int Capacity = 0;
    /// Seconds per unit.
    int RechargeTime = 0;
    /// Replaces Capacity by as much water as WaterCapacityInHard gems are worth on the player's farm.
    bool ProgressiveWaterCapacity = false;
    int WaterCapacityInHard = 0;
    std::vector<int> WaterItemRewardCountByLevel{};
    bool AutoWatering = false;
    bool WaterSpendNotification = false;

    /// What a water or coin item of that merge step pays: the nearest entry, or 0 when there is none.
    int ItemRewardCountAt(int step) const;

    void Describe(JsonFields& fields);
};

/// The factors that turn a worth in gems into amounts of water and coins that grow with the farm.
struct ProgressiveConfig {
    bool Enabled = false;
    bool UseNewRewardStickingSystem = false;
    float WaterPerCell = 0.0f;
    float OptimalRVSoftCoef = 0.0f;
    /// The gems that one video is worth.
    int RvToHard = 0;
    int StickingRewardHardToWater = 0;
    int StickingRewardHardToSoft = 0;

    void Describe(JsonFields& fields);
};

/// A seedling in the plant shop: its price in coins and the farm level that it needs.
struct FarmPlantStoreConfig {
    FarmResourceType Type{};
    int Price = 0;
    int UnlockLevel = 0;

    void Describe(JsonFields& fields);
};

/// The price in coins of a field cell.
struct PriceTierData {
    game::PriceTier PriceTier{};
    int Price = 0;

    void Describe(JsonFields& fields);
};

/// The farm.
struct FarmSetup {
    bool FarmEnable = false;
    bool WaterEnable = false;
    /// Distinct completed levels.
    int FarmUnlockLevel = 0;
    game::WaterSetup WaterSetup{};
    bool DropSoftItems = false;
    /// The seconds that one speed-up skips.
    float SpeedUpTime = 0.0f;
    float PlantSkipPricePer10s = 0.0f;
    game::ProgressiveConfig ProgressiveConfig{};
    game::OrdersConfig OrdersConfig{};
    game::FarmLevelConfig FarmLevelConfig{};
    std::vector<FieldPlantConfig> PlantConfigs{};
    std::vector<FarmPlantStoreConfig> PlantStoreConfigs{};
    std::vector<game::PriceTierData> PriceTierData{};

    /// Coins; 0 for a seedling and for a kind that the shop does not sell.
    int GetSellPrice(FarmResourceType type, int level) const;
    const game::PriceTierData* GetCellData(PriceTier priceTier) const;

    void Describe(JsonFields& fields);
};

} // namespace game
