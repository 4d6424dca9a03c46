#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// How the player obtains a product.
NAMED_ENUM(RecognizedRequirementType, std::int32_t, Free, Iap, Rv, IapOrRv, Coins);

} // namespace game
