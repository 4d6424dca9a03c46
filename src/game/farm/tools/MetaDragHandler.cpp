/*
 * Sets up the hook and the can, decides when the can is visible, and tells whether either tool is
 * held. Init needs both tools to be assigned.
 */
#include "game/farm/tools/MetaDragHandler.h"

#include "game/core/config/FarmSetup.h"
#include "game/farm/FarmController.h"
#include "game/farm/tools/IconDragBehaviour.h"

namespace game {

void MetaDragHandler::Init(CoreContainer& core, FarmController& farm) {
    _farm = farm;
    Hook->Init(core, farm);
    WateringCan->Init(core, farm);
}

void MetaDragHandler::EnableWateringCan(bool state) {
    const FarmSetup& setup = _farm->FarmSetup();
    WateringCan->Node().SetActive(state && setup.WaterEnable);
    // With automatic watering the frame goes, though the can's own node stays active.
    WateringCanHolder->SetActive(state && setup.WaterEnable && !setup.WaterSetup.AutoWatering);
}

bool MetaDragHandler::IsToolUsed() const {
    // A press counts as use even before it becomes a drag.
    return (Hook && Hook->IsInUse) || (WateringCan && WateringCan->IsInUse);
}

} // namespace game
