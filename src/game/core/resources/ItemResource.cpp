/*
 * Moves the ledger and the shown count, together or apart, and raises signals after each move.
 */
#include "game/core/resources/ItemResource.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "game/core/logging/Logger.h"

namespace game {

ItemResource::ItemResource(ItemResourceType type, int count)
    : _type(type), _actualCount(std::max(count, 0)), _shown(_actualCount) {}

void ItemResource::AddActualAmount(int amount, CollectableInitiatorId initiator) {
    // Spending 8 of 5 leaves 0, though the first signal still carries -8.
    _actualCount = std::max(SaturatingAdd(_actualCount, amount), 0);
    OnAmountRequested.Raise(amount, initiator);
    OnActualCountChanged.Raise(_actualCount);
    OnActualItemChanged.Raise(*this);
}

void ItemResource::AddVisualAmount(int amount) {
    if (const std::optional<int> above = _shown.Add(amount, _actualCount))
        Logger::WarningBy(*this,
                          fmt::format("{} Item visual count {} is greater than {}", _type, *above, _actualCount));
    OnVisualCountChanged.Raise(VisualCount());
    OnVisualItemChanged.Raise(*this);
}

void ItemResource::AddTotalAmount(int amount, CollectableInitiatorId initiator) {
    // Must run before the ledger moves, as the gap is what icons have yet to show: 10 held and 7
    // shown give 3.
    _shown.NoteSpend(amount, _actualCount - VisualCount());
    AddActualAmount(amount, initiator);
    // Comes after the ledger, which is the ceiling for the shown count.
    AddVisualAmount(amount);
}

void ItemResource::ShowActualCount() {
    _shown.Settle(_actualCount);
    OnVisualCountChanged.Raise(VisualCount());
    OnVisualItemChanged.Raise(*this);
}

} // namespace game
