/*
 * Maps the state of offers, treasure trail and puzzle event to and from JSON, and creates missing
 * records on demand. Both lookups search by a key, the puzzle's id or the offer's type, and append
 * a new record when nothing matches. Callers get the stored record itself, so their changes go
 * into the next save.
 */
#include "game/core/save/OfferProperties.h"

#include <algorithm>

#include "engine/json/JsonMapping.h"
#include "game/core/config/Store.h"

namespace game {

void DefaultOfferProperties::Describe(JsonFields& fields) {
    fields("offerType", OfferType);
    fields("shownAsButton", ShownAsButton);
    fields("showTime", ShowTime);
    fields("popupOffsetCounter", PopupOffsetCounter);
    fields("lastRepeatLevel", LastRepeatLevel);
}

void TreasureTrailProperties::Describe(JsonFields& fields) {
    fields("countPurchasedProducts", CountPurchasedProducts);
}

void PuzzleProperties::Describe(JsonFields& fields) {
    fields("id", Id);
    fields("completePuzzles", CompletePuzzles);
    fields("stickedPuzzles", StickedPuzzles);
    fields("actualPuzzlePrices", ActualPuzzlePrices);
    fields("rewardCollected", RewardCollected);
}

std::shared_ptr<PuzzleProperties> PuzzleOfferProperties::GetOrCreate(const PuzzleLevelSetup& setup) {
    // The search reads Id through each shared pointer, so the list must hold no null entries.
    const auto found = std::ranges::find(PuzzleProperties, setup.PuzzleId, &game::PuzzleProperties::Id);
    // A known puzzle keeps its remaining prices; the setup's prices count only when the record is
    // first made.
    if (found != PuzzleProperties.end())
        return *found;
    // Copies the full prices as the amounts still to pay, so payments leave the setup untouched.
    const game::PuzzleProperties fresh{.Id = setup.PuzzleId, .ActualPuzzlePrices = setup.PerPuzzlePrice};
    return PuzzleProperties.emplace_back(std::make_shared<game::PuzzleProperties>(fresh));
}

void PuzzleOfferProperties::Describe(JsonFields& fields) {
    fields("puzzleProperties", PuzzleProperties);
    fields("mergesToNewPuzzle", MergesToNewPuzzle);
    fields("mergesToNewPuzzleVideoReward", MergesToNewPuzzleVideoReward);
}

OfferProperties OfferProperties::Fresh() {
    // The other members keep their defaults: no offers, no trail steps and no puzzles.
    return {.LastOffersShowTime = DateTime::Now()};
}

DefaultOfferProperties& OfferProperties::GetDefaultOfferPropertiesByType(OfferType type) {
    const auto found = std::ranges::find(Offers, type, &DefaultOfferProperties::OfferType);
    return found != Offers.end() ? *found : NewOffer(type);
}

DefaultOfferProperties& OfferProperties::NewOffer(OfferType type) {
    // Offers is a std::list, so references returned for other offers survive this insertion.
    return Offers.emplace_back(DefaultOfferProperties{type});
}

void OfferProperties::Describe(JsonFields& fields) {
    fields("offers", Offers);
    fields("treasureTrailProperties", TreasureTrailProperties);
    fields("lastOffersShowTime", LastOffersShowTime);
    fields("puzzleOfferProperties", PuzzleOfferProperties);
}

} // namespace game
