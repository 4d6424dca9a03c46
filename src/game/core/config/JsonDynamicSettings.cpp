/*
 * Builds each rule set on first use and shares it afterwards; only Local omits zeros and hands out
 * a mutable reference.
 */
#include "game/core/config/JsonDynamicSettings.h"

#include "engine/json/JsonMapping.h"

namespace game {

JsonRules& JsonDynamicSettings::Local() {
    static JsonRules rules{.OmitZeros = true, .LowerEnumInitials = true};
    return rules;
}

const JsonRules& JsonDynamicSettings::Remote() {
    static const JsonRules rules{.LowerEnumInitials = true};
    return rules;
}

} // namespace game
