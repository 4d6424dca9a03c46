#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// The looks that tell a level sticker's merge steps apart.
NAMED_ENUM(RegularStickerVisualType, std::int32_t, None, White, Inversion, Colored, Cardboard, Iridescent, Gold);

} // namespace game
