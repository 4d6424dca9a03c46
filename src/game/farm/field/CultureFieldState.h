/*
 * Lists a cell's states; None and NotUsed both count as locked.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

NAMED_ENUM(CultureFieldState, std::int32_t, None, NotUsed, ReadyPlanting, Planted);

} // namespace game
