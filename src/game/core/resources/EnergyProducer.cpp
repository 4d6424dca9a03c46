/*
 * Binds the general refill logic to one held resource, with its recharge time and capacity from
 * the configuration.
 */
#include "game/core/resources/EnergyProducer.h"

#include "game/core/resources/ItemResourceManager.h"

namespace game {

EnergyProducer::EnergyProducer(const ItemResourceManager& resources, WaitActivityWrap& activityWrap,
                               Signal<float>& onFocusReturned, CollectableInitiatorId initiator,
                               ItemResourceType itemType)
    : ResourceProducer(resources[itemType], activityWrap, onFocusReturned, initiator,
                       resources.GetRechargeTime(itemType)),
      _configuredCapacity(resources.GetCapacity(itemType)) {
    // Left to this constructor because the base one could not reach the CalculateCapacity
    // override, nor a set _configuredCapacity.
    Launch();
}

} // namespace game
