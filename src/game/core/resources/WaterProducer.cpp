/*
 * Ties the general refill to the farm's water, with a capacity that is either fixed or converted
 * from a number of gems.
 */
#include "game/core/resources/WaterProducer.h"

#include "game/core/config/FarmSetup.h"
#include "game/core/resources/ItemResourceManager.h"

namespace game {

WaterProducer::WaterProducer(const ItemResourceManager& resources, WaitActivityWrap& activityWrap,
                             Signal<float>& onFocusReturned, CollectableInitiatorId initiator,
                             const WaterSetup& waterSetup, std::function<int(int)> hardToWater)
    : ResourceProducer(resources[ItemResourceType::Water], activityWrap, onFocusReturned, initiator,
                       static_cast<float>(waterSetup.RechargeTime)),
      _waterSetup(waterSetup), _hardToWater(std::move(hardToWater)) {
    // Launch calls CalculateCapacity, which reads both members set above, so it can run only here
    // and not in the base constructor.
    Launch();
    // A new farm level can change what gems are worth.
    resources[ItemResourceType::FarmLevel].OnActualCountChanged.Subscribe(*this, [this] { UpdateCapacity(); });
}

int WaterProducer::CalculateCapacity() const {
    return _waterSetup.ProgressiveWaterCapacity ? _hardToWater(_waterSetup.WaterCapacityInHard) : _waterSetup.Capacity;
}

} // namespace game
