/*
 * Binds a plant's kind and level to their JSON keys.
 */
#include "game/farm/FarmItemID.h"

#include "engine/json/JsonMapping.h"

namespace game {

void FarmItemID::Describe(JsonFields& fields) {
    fields("resourceType", ResourceType);
    fields("level", Level);
}

} // namespace game
