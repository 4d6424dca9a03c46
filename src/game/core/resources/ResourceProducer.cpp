/*
 * Keeps a resource topped up by turning its shortfall below capacity into cycles that add one unit
 * each, and looks at that shortfall again at every change of the count.
 */
#include "game/core/resources/ResourceProducer.h"

#include <algorithm>

namespace game {

ResourceProducer::ResourceProducer(ItemResource& resource, WaitActivityWrap& activityWrap,
                                   Signal<float>& onFocusReturned, CollectableInitiatorId initiator, float rechargeTime)
    : Producer(activityWrap, onFocusReturned), _resource(resource), _initiator(initiator), _rechargeTime(rechargeTime) {
}

void ResourceProducer::Launch() {
    UpdateCapacity();
    ActualizeProducing();
    TryStartProductionInternal();
    _resource->OnActualCountChanged.Subscribe(*this, &ResourceProducer::CountOnChange);
}

Producer::Cycles ResourceProducer::GetCycles() const {
    // The `min` keeps an overfilled resource from giving negative cycles: at capacity 5, a count
    // of 3 gives 2 and a count of 8 gives 0.
    return {_capacity - std::min(_resource->ActualCount(), _capacity), {_rechargeTime}};
}

void ResourceProducer::Produce(std::optional<CycleParameters>, ProductionType) {
    _resource->AddTotalAmount(1, _initiator);
}

void ResourceProducer::CountOnChange() {
    const bool isFull = Producing() && _resource->ActualCount() >= _capacity;
    if (isFull)
        StopActivity();
    UpdateCapacity();
    if (!isFull)
        TryStartProductionInternal();
}

} // namespace game
