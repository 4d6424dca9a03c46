#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/events/puzzle/PuzzleId.h"
#include "game/shop/offers/OfferType.h"

namespace game {

struct PuzzleLevelSetup;

/// The saved state of one timed offer.
struct DefaultOfferProperties {
    game::OfferType OfferType{};
    bool ShownAsButton = false;
    DateTime ShowTime{};
    int PopupOffsetCounter = 0;
    std::optional<int> LastRepeatLevel{};

    void Describe(JsonFields& fields);
};

struct TreasureTrailProperties {
    /// The steps taken.
    int CountPurchasedProducts = 0;

    void Describe(JsonFields& fields);
};

/// The saved progress of one puzzle picture.
struct PuzzleProperties {
    PuzzleId Id{};
    std::vector<int> CompletePuzzles{};
    std::vector<int> StickedPuzzles{};
    /// The puzzle items still to pay, by piece.
    std::vector<int> ActualPuzzlePrices{};
    bool RewardCollected = false;

    void Describe(JsonFields& fields);
};

/// The saved state of the puzzle event.
struct PuzzleOfferProperties {
    /// Shared, because a view may still hold one after Clear.
    std::vector<std::shared_ptr<game::PuzzleProperties>> PuzzleProperties{};
    /// Merges still to go.
    int MergesToNewPuzzle = 0;
    int MergesToNewPuzzleVideoReward = 0;

    std::shared_ptr<game::PuzzleProperties> GetOrCreate(const PuzzleLevelSetup& setup);
    void Clear() { *this = {}; }

    void Describe(JsonFields& fields);
};

/// The saved state of all timed offers.
struct OfferProperties {
    std::list<DefaultOfferProperties> Offers{};
    game::TreasureTrailProperties TreasureTrailProperties{};
    DateTime LastOffersShowTime{};
    game::PuzzleOfferProperties PuzzleOfferProperties{};

    /// Counts as having just shown an offer, so a new player is left alone for a while.
    static OfferProperties Fresh();
    /// Created on first use.
    DefaultOfferProperties& GetDefaultOfferPropertiesByType(OfferType type);

    void Describe(JsonFields& fields);

private:
    DefaultOfferProperties& NewOffer(OfferType type);
};

} // namespace game
