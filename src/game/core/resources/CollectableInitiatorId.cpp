/*
 * Gives an initiator its log text, the enumerator's name, and its JSON form, a single "type"
 * member.
 */
#include "game/core/resources/CollectableInitiatorId.h"

#include "engine/json/JsonMapping.h"

namespace game {

std::string CollectableInitiatorId::AsLogString() const {
    return EnumName(Type);
}

void CollectableInitiatorId::Describe(JsonFields& fields) {
    fields("type", Type);
}

} // namespace game
