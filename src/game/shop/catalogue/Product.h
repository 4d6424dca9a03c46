#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/shop/catalogue/NativeStore.h"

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

/// A record that carries its setting as text, which `ValuesExtensions::As` reads.
template <class T>
concept IValueProvider = requires(const T& provider) {
    { provider.Value } -> std::convertible_to<const std::optional<std::string>&>;
};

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

/// Carried along with a product; nothing weighs it.
struct Feature {
    FeatureType Type{};
    std::optional<std::string> Value{};

    void Describe(JsonFields& fields);
};

/// One entry of the shop's catalogue, as configured.
struct Product {
    using FindNative = std::function<std::optional<NativeStoreEntry>(const std::string& productId)>;

    std::string ProductIdIos{};
    std::string ProductIdAndroid{};
    bool Active = false;
    std::vector<Content> Contents{};
    std::optional<std::vector<ProductTag>> Tags{};
    std::optional<std::vector<Requirement>> Requirements{};
    std::optional<std::vector<Feature>> Features{};

    /// The store's entry once known, and how to ask for it; neither is saved.
    mutable std::optional<NativeStoreEntry> NativeCached{};
    FindNative FindNativeFunc{};

    /// The identity of every lookup, of the purchase history and of a rewarded card's placement.
    const std::string& ProductId() const { return ProductIdAndroid; }
    /// Asks the store until it knows the product, and then remembers its answer.
    const std::optional<NativeStoreEntry>& Native() const;
    bool HasTag(ProductTag tag) const;

    void Describe(JsonFields& fields);
};

NAMED_ENUM(LeveledProductType, std::uint8_t, None = 0, StorageManagers = 10, AdventureWorkers = 20);

/// A product that is bought for some levels of a feature.
struct LeveledProduct {
    LeveledProductType Type{};
    int Level = 0;
    bool IsAllLevels = false;

    void Describe(JsonFields& fields);
};

} // namespace game
