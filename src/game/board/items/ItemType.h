#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// The kind of a board object. Its zero is RegularSticker, not None, so that is what an absent JSON member means.
NAMED_ENUM(ItemType, std::int32_t, None = -1, RegularSticker, HardSticker, EnergySticker, LootBoxHard, LootBoxEnergy,
           Bubble, ColorSphere, Stone, LockedStickerRope = 9, Rope, PowerBoosterSticker, SkipTimeBoosterSticker,
           AutoMergeBoosterSticker, KeySticker, FarmSticker, WaterSticker, LootBoxWater, SoftSticker, LootBoxSoft,
           Puzzle, PuzzleItem, RewardVideoItem);

constexpr bool KeepsCaseInJson(ItemType) {
    return true;
}

} // namespace game
