#pragma once

#include "engine/base/EnumNames.h"

namespace game {

NAMED_ENUM(BookBoosterId, std::int32_t, Hint, MagicSticking);

/// The kind of book in which a booster is offered.
NAMED_ENUM(BookBoosterContext, std::int32_t, DefaultStickerBook, EventStickerBook);

} // namespace game
