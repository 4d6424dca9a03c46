/*
 * Ties each developer switch to its JSON name, for reading and writing alike, through one
 * Describe.
 */
#include "game/core/save/DevCheatsProperties.h"

#include "engine/json/JsonMapping.h"

namespace game {

void DevCheatsProperties::Describe(JsonFields& fields) {
    fields("isDevModeEnabled", IsDevModeEnabled);
    fields("isInterstitialsDisabled", IsInterstitialsDisabled);
    fields("isCardReloadsDisabled", IsCardReloadsDisabled);
}

} // namespace game
