/*
 * Drives a plant's growth cycles by answering the base producer's questions from the plant's
 * state, water and free room, and passing each finished cycle back to the plant. Every signalled
 * change of water tries to start production again.
 */
#include "game/farm/plants/PlantProducer.h"

#include "game/core/config/FarmSetup.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/farm/plants/PlantItem.h"

namespace game {

PlantProducer::PlantProducer(CoreContainer& core, WaitActivityWrap& activityWrap, PlantItem& plant)
    : Producer(activityWrap, core.OnFocusReturned), _plant(plant) {
    ActualizeProducing();
    TryStartProductionInternal();
    // Subscribed last, so water written while the two calls above catch up does not reach this
    // handler.
    plant.OnWaterCountChange.Subscribe(*this, [this] { TryStartProductionInternal(); });
}

void PlantProducer::Destroy() {
    StopActivity();
    // With the plant gone, the methods below report no cycles and refuse to start.
    _plant = nullptr;
    Dispose();
}

Producer::Cycles PlantProducer::GetCycles() const {
    // Nothing grows during the start timer, whose end fills the plant by itself.
    if (!_plant || !_plant->Config() || _plant->State() == PlantState::InitialGrowth)
        return {};
    const int room = _plant->Capacity() - _plant->ResourceCount();
    if (room <= 0)
        return {};
    // Water limits the cycles as well as room: capacity 5, 2 held and 1 water give room 3 but one
    // cycle.
    const int count = _plant->WaterEnabled() ? std::min(_plant->WaterCount(), room) : room;
    return {std::max(count, 0), PlantProducerParameters{_plant->Config()->GrowthTime}};
}

bool PlantProducer::CanStartProduction() const {
    if (!_plant || !_plant->Config() || _plant->State() == PlantState::InitialGrowth ||
        _plant->ResourceCount() >= _plant->Capacity())
        return false;
    if (!_plant->WaterEnabled())
        return true;
    if (_plant->AutoWatering())
        return _plant->WaterCount() > 0 || _plant->IsWatered();
    return _plant->IsWatered();
}

void PlantProducer::Produce(std::optional<CycleParameters>, ProductionType) {
    if (!_plant) {
        Logger::ErrorBy(*this, "Produce called on destroyed PlantItem - race condition detected!");
        return;
    }
    _plant->Produce();
}

} // namespace game
