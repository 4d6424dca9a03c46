#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// The pictures of the puzzle event.
NAMED_ENUM(PuzzleId, std::int32_t, None, Canyon, BabaYaga, Travel, Diving, Post);

constexpr bool KeepsCaseInJson(PuzzleId) {
    return true;
}

} // namespace game
