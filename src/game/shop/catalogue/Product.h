#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// Products are recognised by ranges of these numbers, so new tags go at the end.
NAMED_ENUM(ProductTag, std::int32_t, None, NoAds, LuckyPack, HardPackType, HardPack1, HardPack2, HardPack3, HardPack4,
           HardPack5, HardPack6, EnergyPackType, EnergyPack1, EnergyPack2, EnergyPack3, WelcomeOfferType, WelcomeOffer1,
           WelcomeOffer2, WelcomeOffer3, SpecialOfferType, SpecialOffer1, SpecialOffer2, PowerBooster1, PowerBooster2,
           FreeAdsHard, FreeAdsPowerBooster, TreasureHuntType, TreasureHuntOffer1, TreasureHuntOffer2, BoosterPack1,
           BoosterPack2, BoosterPack3, FreeAdsAutoMergeBooster, FreeAdsSkipTimeBooster, FreeAdsPowerBooster2,
           SoftPackType, FreeAdsSoft, WaterPackType, FreeAdsWater, HalloweenFarmPackOffer, TrailOfferType, Progressive1,
           Progressive2, Progressive3, Progressive4, Progressive5, Progressive6, Progressive7, Progressive8,
           Progressive9, Progressive10, SceneEventBattlePass, Puzzle, FreeAdsPuzzle, AlbumGoldPackType, AlbumGoldPack1,
           AlbumGoldPack2, PremiumStickers);

NAMED_ENUM(RequirementType, std::int32_t, Session, Level, StartDate, EndDate, StockLimit, HardValue, SoftValue,
           Consumable, NonConsumable, Ads, Free, Dependency, RollbackMinutes, RollbackHours, RollbackDays,
           DurationMinutes, DurationHours, DurationDays, RecurringMinutes, RecurringHours, RecurringDays,
           DeleteAfterMinutes, DeleteAfterHours, DeleteAfterDays, CustomValue, Rollback);

NAMED_ENUM(FeatureType, std::int32_t, MostPopular, BestOffer, LimitedOffer, ProfitRate, DiscountRate, CustomValue,
           ShowDuration, Duration, SetIndex, Count, ItemCount, BuffAmount, MaxBuyerCount);

/// One thing that a product or a reward grants: a type such as "hard", and its count as text.
struct Content {
    std::string Type{};
    std::optional<std::string> Value{};

    void Describe(JsonFields& fields);
};

/// A condition on how or when a product is obtained.
struct Requirement {
    RequirementType Type{};
    std::optional<std::string> Value{};

    void Describe(JsonFields& fields);
};

struct Feature {
    FeatureType Type{};
    std::optional<std::string> Value{};

    void Describe(JsonFields& fields);
};

/// One entry of the shop's catalogue, as configured.
struct Product {
    std::string ProductIdIos{};
    std::string ProductIdAndroid{};
    bool Active = false;
    std::vector<Content> Contents{};
    std::optional<std::vector<ProductTag>> Tags{};
    std::optional<std::vector<Requirement>> Requirements{};
    std::optional<std::vector<Feature>> Features{};

    const std::string& ProductId() const { return ProductIdAndroid; }

    void Describe(JsonFields& fields);
};

} // namespace game
