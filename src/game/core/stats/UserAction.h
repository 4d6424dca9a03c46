#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// The player's actions that the statistics count.
NAMED_ENUM(UserAction, std::int32_t, None, MergeSticker, StickSticker, CompleteSticker, PlantAny, UseHook,
           UseWateringCan, MergePlant, CompleteOrder, CompleteLevel, UpgradeFarmLevel);

constexpr bool KeepsCaseInJson(UserAction) {
    return true;
}

} // namespace game
