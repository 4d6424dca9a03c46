#pragma once

#include <list>
#include <memory>

#include "game/core/config/FarmLevelConfig.h"
#include "game/farm/tutorial/FarmStartTutorialState.h"

namespace game {

/// The plants of one kind and level in the player's storage.
struct FarmResourceProperties {
    FarmResourceType Type{};
    int Level = 0;
    int Count = 0;

    void Describe(JsonFields& fields);
};

struct OrderElementProperties {
    ItemResourceType Type{};
    int Count = 0;

    void Describe(JsonFields& fields);
};

/// One open order: what it asks for, what it pays and its sequence number.
struct FarmOrderProperties {
    std::vector<OrderElementProperties> Condition{};
    std::vector<OrderElementProperties> Rewards{};
    int IndexOrder = 0;

    void Describe(JsonFields& fields);
};

struct FarmTutorialProperties {
    FarmStartTutorialState StartTutorialState{};
    bool StartPopupOpened = false;
    bool BuyCellTutorial = false;
    bool FirstSkip = false;
    int GetWaterTutorialState = 0;

    void Describe(JsonFields& fields);
};

/// What completed pictures have earned for the farm and the player has yet to claim.
struct LevelRewardsProperties {
    std::vector<ItemResourceData> UnclaimedResources{};
    std::vector<FarmResourceData> UnclaimedFarmResources{};

    void Describe(JsonFields& fields);
};

struct CountBuyPlantProperties {
    FarmResourceType ResourceType{};
    int LevelResource = 0;
    int BuyCount = 0;

    void Describe(JsonFields& fields);
};

/// The running counts that farm analytics report.
struct FarmAnalyticsProperties {
    int IndexCountOpenFarm = 0;
    std::vector<game::CountBuyPlantProperties> CountBuyPlantProperties{};
    int IndexCountBuyCellPlace = 0;
    int IndexOrderSequenceNumber = 0;

    /// Returns the new count.
    int AddCountPlantBuy(FarmResourceType type, int level);

    void Describe(JsonFields& fields);
};

/// The saved state of the farm, apart from its field.
struct FarmProperties {
    std::list<FarmResourceProperties> Resources{};
    /// Shared, because a card still shows its order while it leaves.
    std::vector<std::shared_ptr<FarmOrderProperties>> Orders{};
    FarmTutorialProperties TutorialProperties{};
    game::LevelRewardsProperties LevelRewardsProperties{};
    game::FarmAnalyticsProperties FarmAnalyticsProperties{};
    /// The plants that merging has reached.
    std::vector<FarmItemID> UnlockedPlantsUpgrades{};
    bool IsFarmOpened = false;
    bool IsNeedWaterPopupShowed = false;

    FarmResourceProperties& GetOrCreate(FarmResourceType type, int level);

    void Describe(JsonFields& fields);
};

} // namespace game
