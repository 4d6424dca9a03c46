/*
 * Maps the resource movements waiting for analytics to and from JSON.
 */
#include "game/core/save/ResourcesMovementsData.h"

#include "engine/json/JsonMapping.h"

namespace game {

void ResourceMovementData::Describe(JsonFields& fields) {
    fields("Income", Income);
    fields("ResourceType", ResourceType);
    fields("Delta", Delta);
    fields("Result", Result);
    fields("InitiatorId", InitiatorId);
    fields("LogInitiatorId", LogInitiatorId);
    // Fills in the log text for records without one. It needs InitiatorId, so it must come after
    // that field is read.
    if (fields.IsReading() && LogInitiatorId.empty())
        LogInitiatorId = InitiatorId.AsLogString();
}

void ResourcesMovementsData::Describe(JsonFields& fields) {
    fields("ResourcesMovementsDatas", ResourcesMovementsDatas);
}

} // namespace game
