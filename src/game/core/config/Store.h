#pragma once

#include "game/core/resources/ItemResourceData.h"
#include "game/events/puzzle/PuzzleId.h"
#include "game/shop/catalogue/Product.h"
#include "game/shop/catalogue/RecognizedRequirementType.h"
#include "game/shop/offers/OfferType.h"

namespace game {

/// When one offer runs and when its popup opens.
struct DefaultOfferParams {
    bool Active = false;
    /// Distinct completed levels before it starts.
    int LevelIndexShowed = 0;
    /// Seconds.
    float TimeDuration = 0.0f;
    /// The offer that must have run first.
    OfferType ShowAfterOffer{};
    bool RepeatOpen = false;
    bool OpenAfterEnergySkip = false;
    bool ShowOnStart = false;
    bool ShowPopupAfterLevel = false;
    int PopupStartLevel = 0;
    bool ShowLevelInterval = false;
    int LevelInterval = 0;
    /// A repeat waits for a multiple of this many completed levels; 0 does not wait.
    int RepeatEveryLevel = 0;

    void Describe(JsonFields& fields);
};

/// One step of the treasure trail: a free one pays its contents, any other is the product with its tags.
struct TrailOfferProduct {
    RecognizedRequirementType RequirementType{};
    std::vector<ProductTag> Tags{};
    std::optional<std::vector<Content>> Contents{};

    void Describe(JsonFields& fields);
};

struct TreasureTrailOffer {
    DefaultOfferParams DefaultParams{};
    std::vector<TrailOfferProduct> Products{};

    void Describe(JsonFields& fields);
};

struct HalloweenFarmPackOffer {
    DefaultOfferParams DefaultParams{};
    int RVModificator = 0;

    void Describe(JsonFields& fields);
};

/// One picture of the puzzle event.
struct PuzzleLevelSetup {
    game::PuzzleId PuzzleId{};
    std::vector<ItemResourceData> CompleteReward{};
    /// Puzzle items, by piece.
    std::vector<int> PerPuzzlePrice{};

    void Describe(JsonFields& fields);
};

/// The puzzle event, which runs as an offer.
struct PuzzleOfferSetup {
    DefaultOfferParams DefaultParams{};
    int MergesToSpawnNextPuzzle = 0;
    std::vector<PuzzleLevelSetup> PuzzleLevels{};
    bool UsePuzzleItem = false;
    int InAppPuzzleCount = 0;
    int RewardVideoItemPuzzleCount = 0;
    int MergesToSpawnRVPuzzleItem = 0;
    /// The seconds that the video item stays on the board.
    float PuzzleRVItemTimer = 0.0f;

    void Describe(JsonFields& fields);
};

/// The timed offers.
struct Offers {
    DefaultOfferParams WelcomeOffer{};
    DefaultOfferParams SpecialOffer{};
    game::TreasureTrailOffer TreasureTrailOffer{};
    game::HalloweenFarmPackOffer HalloweenFarmPackOffer{};
    PuzzleOfferSetup PuzzleOffer{};
    /// The least seconds since the last offer before running out of energy shows offers again.
    float AfterLowEnergyShowDelay = 0.0f;

    /// None for a type that has no timing.
    const DefaultOfferParams* GetDefaultOfferParamsByType(OfferType type) const;

    void Describe(JsonFields& fields);
};

/// The shop's catalogue and its offers.
struct Store {
    std::vector<Product> Products{};
    game::Offers Offers{};

    void Describe(JsonFields& fields);
};

} // namespace game
