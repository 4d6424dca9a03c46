#pragma once

#include "engine/base/Signal.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/ItemResourceType.h"
#include "game/core/resources/ShownCount.h"

namespace game {

/// One thing that the player holds. Its ledger changes at once; the count on the HUD follows as payout icons land.
class ItemResource : public Object {
public:
    ItemResource(ItemResourceType type, int count);

    ItemResourceType Type() const { return _type; }
    /// Never below 0.
    int ActualCount() const { return _actualCount; }
    int VisualCount() const { return _shown.Value(); }

    void AddActualAmount(int amount, CollectableInitiatorId initiator);
    /// Keeps the shown count between 0 and the ledger.
    void AddVisualAmount(int amount);
    /// Both at once: for spending, and for grants without a flight.
    void AddTotalAmount(int amount, CollectableInitiatorId initiator);
    /// For icons that will not land: the shown count catches up with the ledger.
    void ShowActualCount();

    /// Raised before the others, with the amount that was asked for, also when the ledger could not take it all.
    Signal<int, CollectableInitiatorId> OnAmountRequested;
    /// With the new count.
    Signal<int> OnActualCountChanged;
    Signal<int> OnVisualCountChanged;
    Signal<ItemResource&> OnActualItemChanged;
    Signal<ItemResource&> OnVisualItemChanged;

private:
    ItemResourceType _type;
    int _actualCount;
    ShownCount _shown;
};

} // namespace game
