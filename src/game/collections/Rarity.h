#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// How rare an album sticker is; the number is also the stars that a duplicate is worth.
NAMED_ENUM(Rarity, std::int32_t, None, OneStar, TwoStar, ThreeStar, FourStar, FiveStar);

} // namespace game
