#pragma once

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// The two process-wide sets of JSON rules.
namespace JsonDynamicSettings {

/// For the save document: zeros are left out.
JsonRules& Local();
/// For the configuration document.
const JsonRules& Remote();

} // namespace JsonDynamicSettings

} // namespace game
