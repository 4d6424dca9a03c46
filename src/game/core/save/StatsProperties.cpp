/*
 * Maps the statistics counters to and from JSON, one object key for each of the four maps.
 */
#include "game/core/save/StatsProperties.h"

#include "engine/json/JsonMapping.h"

namespace game {

void StatsProperties::Describe(JsonFields& fields) {
    fields("userActionCounts", UserActionCounts);
    fields("plantCounts", PlantCounts);
    fields("soldResourceCount", SoldResourceCount);
    fields("maxPlantLevels", MaxPlantLevels);
}

} // namespace game
