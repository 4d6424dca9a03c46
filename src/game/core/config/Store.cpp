#include "game/core/config/Store.h"

#include <fmt/format.h>

#include "engine/json/JsonError.h"
#include "engine/json/JsonMapping.h"
#include "game/core/logging/Logger.h"

namespace game {

void DefaultOfferParams::Describe(JsonFields& fields) {
    fields("active", Active);
    fields("levelIndexShowed", LevelIndexShowed);
    fields("timeDuration", TimeDuration);
    fields("showAfterOffer", ShowAfterOffer);
    fields("repeatOpen", RepeatOpen);
    fields("openAfterEnergySkip", OpenAfterEnergySkip);
    fields("showOnStart", ShowOnStart);
    fields("showPopupAfterLevel", ShowPopupAfterLevel);
    fields("popupStartLevel", PopupStartLevel);
    fields("showLevelInterval", ShowLevelInterval);
    fields("levelInterval", LevelInterval);
    fields("repeatEveryLevel", RepeatEveryLevel);
}

void TrailOfferProduct::Describe(JsonFields& fields) {
    fields("requirementType", RequirementType);
    fields("tags", Tags);
    fields("contents", Contents);
}

void TreasureTrailOffer::Describe(JsonFields& fields) {
    fields("defaultParams", DefaultParams);
    fields("products", Products);
}

void HalloweenFarmPackOffer::Describe(JsonFields& fields) {
    fields("defaultParams", DefaultParams);
    fields("rVModificator", RVModificator);
}

void PuzzleLevelSetup::Describe(JsonFields& fields) {
    fields("puzzleId", PuzzleId);
    fields("completeReward", CompleteReward);
    fields("perPuzzlePrice", PerPuzzlePrice);
}

void PuzzleOfferSetup::Describe(JsonFields& fields) {
    fields("defaultParams", DefaultParams);
    fields("mergesToSpawnNextPuzzle", MergesToSpawnNextPuzzle);
    fields("puzzleLevels", PuzzleLevels);
    fields("usePuzzleItem", UsePuzzleItem);
    fields("inAppPuzzleCount", InAppPuzzleCount);
    fields("rewardVideoItemPuzzleCount", RewardVideoItemPuzzleCount);
    fields("mergesToSpawnRVPuzzleItem", MergesToSpawnRVPuzzleItem);
    fields("puzzleRVItemTimer", PuzzleRVItemTimer);
}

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
    fields("afterLowEnergyShowDelay", AfterLowEnergyShowDelay);
}

void Store::Describe(JsonFields& fields) {
    if (!fields.IsReading())
        fields("products", Products);
    // One product that cannot be read is left out, so that the shop still opens with the others.
    for (std::size_t index = 0;
         const Json& product : fields.ReadOnly<Json::Array>("products").value_or(Json::Array())) {
        try {
            Products.push_back(FromJson<Product>(product));
        } catch (const JsonError& error) {
            Logger::Error(fmt::format("[Store]: product {} of the configuration is left out: {}", index, error.what()));
        }
        ++index;
    }
    fields("offers", Offers);
}

} // namespace game
