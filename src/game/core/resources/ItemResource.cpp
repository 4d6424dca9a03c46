#include "game/core/resources/ItemResource.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "game/core/logging/Logger.h"

namespace game {

ItemResource::ItemResource(ItemResourceType type, int count)
    : _type(type), _actualCount(std::max(count, 0)), _visualCount(_actualCount) {}

void ItemResource::AddActualAmount(int amount, CollectableInitiatorId initiator) {
    _actualCount = std::max(SaturatingAdd(_actualCount, amount), 0);
    OnAmountRequested.Raise(amount, initiator);
    OnActualCountChanged.Raise(_actualCount);
    OnActualItemChanged.Raise(*this);
}

void ItemResource::AddVisualAmount(int amount) {
    const int shown = SaturatingAdd(_visualCount, amount);
    if (shown > _actualCount)
        Logger::WarningBy(*this, fmt::format("{} Item visual count {} is greater than {}", _type, shown, _actualCount));
    _visualCount = std::clamp(shown, 0, _actualCount);
    OnVisualCountChanged.Raise(_visualCount);
    OnVisualItemChanged.Raise(*this);
}

void ItemResource::AddTotalAmount(int amount, CollectableInitiatorId initiator) {
    AddActualAmount(amount, initiator);
    AddVisualAmount(amount);
}

} // namespace game
