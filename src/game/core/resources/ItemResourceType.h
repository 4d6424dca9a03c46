#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// Everything countable. The crops run from Tomato to Carrot; the sphere and the loot boxes are board items, never
/// held.
NAMED_ENUM(ItemResourceType, std::int32_t, None = 0, Soft = 5, Energy = 10, Hard = 15, PowerBooster = 20,
           TimeSkipBooster = 25, AutoMergeBooster = 30, ColorSphere = 35, HardLootBox = 40, EnergyLootBox = 45,
           EventEnergy = 50, KeySticker, Hint, FarmExperience, FarmLevel, Water, Tomato, Wheat, Pumpkin, Strawberry,
           Eggplant, FlowerWhite, Carrot, PuzzleItem, CollectionStars, AlbumGoldPack, MagicSticking);

} // namespace game
