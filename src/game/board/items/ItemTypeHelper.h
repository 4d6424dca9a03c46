#pragma once

#include <string_view>

#include "game/board/items/ItemIds.h"

/// How the kinds of board objects, stickers and resources correspond. What has no counterpart maps to None.
namespace game::ItemTypeHelper {

bool IsSticker(ItemType type);
bool IsLootBox(ItemType type);
inline bool IsBubble(ItemType type) {
    return type == ItemType::Bubble;
}
inline bool IsColorSphere(ItemType type) {
    return type == ItemType::ColorSphere;
}
/// Whether an object of this kind means nothing without a record of what it shows or holds.
bool NeedsIdentity(ItemType type);

StickerType ToStickerType(ItemType type);
ItemResourceType ToItemResourceType(ItemType type);
ItemType ToItemType(StickerType type);
std::string_view ToUiText(ItemResourceType type);

} // namespace game::ItemTypeHelper
