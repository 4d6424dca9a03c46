/*
 * Keeps two counts for one stored item: the ledger, which is saved, and the shown count, which may
 * lag behind it. AddTotalAmount moves both at once, while the other two methods let a payout book
 * the gain first and show it later.
 */
#include "game/farm/inventory/FarmItemData.h"

#include <fmt/format.h>

#include "engine/base/Numeric.h"
#include "game/core/logging/Logger.h"
#include "game/core/save/FarmProperties.h"

namespace game {

// A negative saved count is read as 0. _shown starts from _actualCount, so that field must stay
// declared before it.
FarmItemData::FarmItemData(FarmResourceProperties& record)
    : _record(&record), _type(record.Type), _level(record.Level), _actualCount(std::max(record.Count, 0)),
      _shown(_actualCount) {}

void FarmItemData::AddActualAmount(int amount) {
    _actualCount = std::max(SaturatingAdd(_actualCount, amount), 0);
    OnActualCountChanged.Raise(_actualCount);
    OnActualItemChanged.Raise(*this);
    Save();
}

void FarmItemData::AddVisualAmount(int amount) {
    if (const std::optional<int> above = _shown.Add(amount, _actualCount))
        Logger::WarningBy(*this,
                          fmt::format("{0} Item visual count {1} is greater than {2}", _type, *above, _actualCount));
    OnVisualCountChanged.Raise(VisualCount());
    OnVisualItemChanged.Raise(*this);
}

void FarmItemData::AddTotalAmount(int amount) {
    // The gap between ledger and shown count has to be measured before the next call moves the
    // ledger.
    _shown.NoteSpend(amount, _actualCount - VisualCount());
    AddActualAmount(amount);
    AddVisualAmount(amount);
}

void FarmItemData::Save() const {
    _record->Count = _actualCount;
}

} // namespace game
