/*
 * Gives ResourceProducer a fixed ceiling to refill to.
 */
#pragma once

#include "game/core/resources/ResourceProducer.h"

namespace game {

class ItemResourceManager;

/// Refills Energy or EventEnergy to its configured capacity.
class EnergyProducer final : public ResourceProducer {
public:
    EnergyProducer(const ItemResourceManager& resources, WaitActivityWrap& activityWrap, Signal<float>& onFocusReturned,
                   CollectableInitiatorId initiator, ItemResourceType itemType);

private:
    int CalculateCapacity() const override { return _configuredCapacity; }

    // Read once at construction through ItemResourceManager::GetCapacity, which gives 0 for types
    // other than the two energies.
    int _configuredCapacity;
};

} // namespace game
