#pragma once

#include "game/core/timers/Producer.h"

namespace game {

class CoreContainer;
class PlantItem;

/// A plant's growth: one unit of produce a cycle, each cycle taking one unit of the plant's water.
class PlantProducer final : public Producer {
public:
    /// One cycle lasts the plant's growth time and grows one unit.
    using PlantProducerParameters = CycleParameters;

    PlantProducer(CoreContainer& core, WaitActivityWrap& activityWrap, PlantItem& plant);

    bool AllowSkip() const override { return true; }
    bool CanProduce() const override { return true; }

    bool StartProducing() { return TryStartProductionInternal(); }
    /// Stops and removes the growth timer, and lets go of the plant.
    void Destroy();
    WaitActivityWrapState GetCurrentState() const { return ActivityWrap().GetCurrentState(); }
    WaitingInfo GetWaitingInfo() const { return GetWaitingTime(); }

private:
    Cycles GetCycles() const override;
    void Produce(std::optional<CycleParameters> cycle, ProductionType type) override;
    bool CanStartProduction() const override;

    Ref<PlantItem> _plant;
};

} // namespace game
