/*
 * Holds the developer switches, which are off unless the save says otherwise, and describes them
 * to JSON.
 */
#pragma once

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// The developer switches.
struct DevCheatsProperties {
    bool IsDevModeEnabled = false;
    bool IsInterstitialsDisabled = false;
    bool IsCardReloadsDisabled = false;

    void Describe(JsonFields& fields);
};

} // namespace game
