#pragma once

#include "game/core/resources/ItemResource.h"
#include "game/core/timers/Producer.h"

namespace game {

/// Refills a resource, a unit per cycle, whenever it is below a capacity.
class ResourceProducer : public Producer {
public:
    int Capacity() const { return _capacity; }

    bool AllowSkip() const override { return false; }
    bool CanProduce() const override { return true; }

protected:
    ResourceProducer(ItemResource& resource, WaitActivityWrap& activityWrap, Signal<float>& onFocusReturned,
                     CollectableInitiatorId initiator, float rechargeTime);

    virtual int CalculateCapacity() const = 0;
    void UpdateCapacity() { _capacity = CalculateCapacity(); }
    /// Catches up and starts; the last step of a subclass's constructor.
    void Launch();

private:
    Cycles GetCycles() const override;
    void Produce(std::optional<CycleParameters> cycle, ProductionType type) override;
    void CountOnChange();

    Ref<ItemResource> _resource;
    CollectableInitiatorId _initiator;
    float _rechargeTime;
    int _capacity = 0;
};

} // namespace game
