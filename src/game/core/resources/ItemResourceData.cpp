/*
 * Maps one reward line to JSON, with 0 as the lowest count.
 */
#include "game/core/resources/ItemResourceData.h"

#include "engine/json/JsonMapping.h"

namespace game {

void ItemResourceData::Describe(JsonFields& fields) {
    fields("itemResourceType", ItemResourceType);
    fields.AtLeast("count", Count, 0);
}

} // namespace game
