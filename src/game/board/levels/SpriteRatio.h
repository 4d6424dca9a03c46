#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// The shape of a level's picture.
NAMED_ENUM(SpriteRatio, std::int32_t, None, Square, Horizontal, Vertical);

} // namespace game
