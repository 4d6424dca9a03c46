/*
 * Maps the shop's configuration to and from JSON, and finds the timing that belongs to an offer
 * type. Store::Describe is the root: it takes the products one at a time, then passes the offers
 * down to their own Describe methods, where AtLeast and AtMost carry the bounds. A bad product
 * costs that product alone, while a JsonError from the offers is not caught here.
 */
#include "game/core/config/Store.h"

#include <fmt/format.h>

#include "engine/json/JsonError.h"
#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"
#include "game/core/logging/Logger.h"

namespace game {

void DefaultOfferParams::Describe(JsonFields& fields) {
    fields("active", Active);
    fields.AtLeast("levelIndexShowed", LevelIndexShowed, 0);
    fields.AtLeast("timeDuration", TimeDuration, 0);
    fields("showAfterOffer", ShowAfterOffer);
    fields("repeatOpen", RepeatOpen);
    fields("openAfterEnergySkip", OpenAfterEnergySkip);
    fields("showOnStart", ShowOnStart);
    fields("showPopupAfterLevel", ShowPopupAfterLevel);
    fields("popupStartLevel", PopupStartLevel);
    fields("showLevelInterval", ShowLevelInterval);
    fields.AtLeast("levelInterval", LevelInterval, 0);
    fields.AtLeast("repeatEveryLevel", RepeatEveryLevel, 0);
}

void TrailOfferProduct::Describe(JsonFields& fields) {
    fields("requirementType", RequirementType);
    fields.AtMost("tags", Tags, ConfigBounds::Parts);
    fields.AtMost("contents", Contents, ConfigBounds::Parts);
}

void TreasureTrailOffer::Describe(JsonFields& fields) {
    fields("defaultParams", DefaultParams);
    fields.AtMost("products", Products, ConfigBounds::Entries);
}

void HalloweenFarmPackOffer::Describe(JsonFields& fields) {
    fields("defaultParams", DefaultParams);
    fields.AtLeast("rVModificator", RVModificator, 0);
}

void PuzzleLevelSetup::Describe(JsonFields& fields) {
    fields("puzzleId", PuzzleId);
    fields.AtMost("completeReward", CompleteReward, ConfigBounds::Parts);
    fields.AtMost("perPuzzlePrice", PerPuzzlePrice, ConfigBounds::Parts);
    // The same list is named a second time to add the lower bound: the call above caps it at
    // Parts, this one refuses prices under zero.
    fields.AtLeast("perPuzzlePrice", PerPuzzlePrice, 0);
}

void PuzzleOfferSetup::Describe(JsonFields& fields) {
    fields("defaultParams", DefaultParams);
    // The two merge counts start at 1, unlike the other numbers here, which may be 0.
    fields.AtLeast("mergesToSpawnNextPuzzle", MergesToSpawnNextPuzzle, 1);
    fields.AtMost("puzzleLevels", PuzzleLevels, ConfigBounds::Entries);
    fields("usePuzzleItem", UsePuzzleItem);
    fields.AtLeast("inAppPuzzleCount", InAppPuzzleCount, 0);
    fields.AtLeast("rewardVideoItemPuzzleCount", RewardVideoItemPuzzleCount, 0);
    fields.AtLeast("mergesToSpawnRVPuzzleItem", MergesToSpawnRVPuzzleItem, 1);
    fields.AtLeast("puzzleRVItemTimer", PuzzleRVItemTimer, 0);
}

// The pointer leads into this Offers, so it is valid no longer than the object itself. Callers
// must check for null, which a type outside the five cases gives.
const DefaultOfferParams* Offers::GetDefaultOfferParamsByType(OfferType type) const {
    switch (type) {
    case OfferType::WelcomeOffer1: return &WelcomeOffer;
    case OfferType::SpecialOffer1: return &SpecialOffer;
    case OfferType::TreasureTrailOffer: return &TreasureTrailOffer.DefaultParams;
    case OfferType::HalloweenFarmPackOffer: return &HalloweenFarmPackOffer.DefaultParams;
    case OfferType::PuzzleOffer: return &PuzzleOffer.DefaultParams;
    default: return nullptr;
    }
}

void Offers::Describe(JsonFields& fields) {
    fields("welcomeOffer", WelcomeOffer);
    fields("specialOffer", SpecialOffer);
    fields("treasureTrailOffer", TreasureTrailOffer);
    fields("halloweenFarmPackOffer", HalloweenFarmPackOffer);
    fields("puzzleOffer", PuzzleOffer);
    fields.AtLeast("afterLowEnergyShowDelay", AfterLowEnergyShowDelay, 0);
}

void Store::Describe(JsonFields& fields) {
    // Writing passes the list whole. Reading skips this call, because one bad product in it would
    // fail the entire list.
    if (!fields.IsReading())
        fields("products", Products);
    // One product that cannot be read is left out, so that the shop still opens with the others.
    fields.CheckLength("products", ConfigBounds::Entries);
    // A missing list becomes an empty one, so the loop has nothing to do. The named local also
    // keeps the elements alive while the loop refers to them.
    const Json::Array products = fields.ReadOnly<Json::Array>("products").value_or(Json::Array());
    for (std::size_t index = 0; const Json& product : products) {
        try {
            // Products are appended, so a read adds to what the vector already holds. FromJson
            // throws before push_back runs, and a refused product leaves no gap.
            Products.push_back(FromJson<Product>(product));
        } catch (const JsonError& error) {
            Logger::Error(fmt::format("[Store]: product {} of the configuration is left out: {}", index, error.what()));
        }
        // Counts refused products too, so that the log gives the position in the configuration: if
        // product 1 of three fails, the log says 1 and Products ends with two entries.
        ++index;
    }
    fields("offers", Offers);
}

} // namespace game
