#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// The kinds of icon that a payout flies.
NAMED_ENUM(ItemVisualType, std::int32_t, None, Sticker, Gem, Energy, PowerBooster, AutoMergeBooster, SkipTimeBooster,
           ColorSphere, HardLootBox, EnergyLootBox, KeySticker, EventEnergy, Hint, Soft, FarmExperience, Water,
           FarmPlant, PuzzleItem, CollectionSticker, CollectionStars, AlbumGoldPack, MagicSticking);

} // namespace game
