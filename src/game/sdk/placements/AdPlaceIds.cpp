/*
 * Picks the rewarded place for a loot box, a bubble or a resource by its kind. The results point
 * to constants, so they need no freeing and are never null. A kind without a case falls to the
 * default and gives the empty text, with no report from here.
 */
#include "game/sdk/placements/AdPlaceIds.h"

namespace game {

const char* AdPlaceIds::GetRewardedLootBoxPlaceByType(ItemType type) {
    switch (type) {
    case ItemType::LootBoxHard: return SkipLootBoxHardId;
    case ItemType::LootBoxEnergy: return SkipLootBoxEnergyId;
    case ItemType::LootBoxWater: return SkipLootBoxWaterId;
    case ItemType::LootBoxSoft: return SkipLootBoxSoftId;
    default: return "";
    }
}

const char* AdPlaceIds::GetRewardedBubblePlaceByType(ItemType type) {
    switch (type) {
    case ItemType::RegularSticker: return UnlockBubbleStickerPlaceId;
    case ItemType::HardSticker: return UnlockBubbleHardPlaceId;
    case ItemType::EnergySticker: return UnlockBubbleEnergyPlaceId;
    case ItemType::ColorSphere: return UnlockBubbleColorSpherePlaceId;
    case ItemType::KeySticker: return UnlockBubbleKeyStickerPlaceId;
    default: return "";
    }
}

const char* AdPlaceIds::GetRewardedItemPlaceByType(ItemResourceType type) {
    return type == ItemResourceType::PuzzleItem ? UnlockRVItemPuzzlePlaceId : "";
}

} // namespace game
