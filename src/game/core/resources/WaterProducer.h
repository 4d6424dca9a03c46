#pragma once

#include <functional>

#include "game/core/resources/ResourceProducer.h"

namespace game {

class ItemResourceManager;
struct WaterSetup;

/// Refills the farm's water to a capacity that may grow with the farm.
class WaterProducer final : public ResourceProducer {
public:
    /// `hardToWater` gives the water that a number of gems is worth on the farm as it is now.
    WaterProducer(const ItemResourceManager& resources, WaitActivityWrap& activityWrap, Signal<float>& onFocusReturned,
                  CollectableInitiatorId initiator, const WaterSetup& waterSetup, std::function<int(int)> hardToWater);

private:
    int CalculateCapacity() const override;

    const WaterSetup& _waterSetup;
    std::function<int(int)> _hardToWater;
};

} // namespace game
