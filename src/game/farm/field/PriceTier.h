#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// The price class of a field cell.
NAMED_ENUM(PriceTier, std::int32_t, None, Free, Tutor, Tier1, Tier2, Tier3, Tier4);

} // namespace game
