/*
 * Maps the board boosters' settings to JSON, with the shared fields described once in BoosterSetup
 * and the power booster adding its own.
 */
#include "game/core/config/BoostersSetup.h"

#include "engine/json/JsonMapping.h"

namespace game {

void BoosterSetup::Describe(JsonFields& fields) {
    fields("enableBooster", EnableBooster);
    fields("levelUnlockBooster", LevelUnlockBooster);
    fields.AtLeast("capacity", Capacity, 1);
}

void PowerBoosterSetup::Describe(JsonFields& fields) {
    // Describe is not virtual and this one hides the base's, so without this call the three shared
    // fields would be skipped.
    BoosterSetup::Describe(fields);
    fields.AtLeast("energyDecreaseAmount", EnergyDecreaseAmount, 0);
}

void BoostersSetup::Describe(JsonFields& fields) {
    fields("powerBooster", PowerBoosterSetup);
    fields("autoMergeBooster", AutoMergeBoosterSetup);
    fields("timeSkipBooster", TimeSkipBoosterSetup);
}

} // namespace game
