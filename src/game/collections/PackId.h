/*
 * Names the kinds of sticker pack, stored as 32-bit integers.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

NAMED_ENUM(PackId, std::int32_t, None, Default, Gold);

} // namespace game
