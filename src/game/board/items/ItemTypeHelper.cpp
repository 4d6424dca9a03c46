/*
 * Translates between the kinds of board objects, stickers and resources through one constant
 * table. Each conversion between these enums finds a row by one column and returns another column
 * of it, so a new kind converts to None until it has a row. Nothing here is mutable, so calls may
 * come in any order.
 */
#include "game/board/items/ItemTypeHelper.h"

namespace game::ItemTypeHelper {
namespace {

struct Kind {
    ItemType Item = ItemType::None;
    StickerType Sticker = StickerType::None;
    ItemResourceType Resource = ItemResourceType::None;
};

// A column left out of a row stays None: FarmSticker is a sticker without a resource. Apart from
// None, a sticker type should appear only once, because a search stops at the first match.
constexpr Kind Kinds[] = {
    {ItemType::RegularSticker, StickerType::Regular},
    {ItemType::HardSticker, StickerType::Hard, ItemResourceType::Hard},
    {ItemType::EnergySticker, StickerType::Energy, ItemResourceType::Energy},
    {ItemType::LootBoxHard, StickerType::None, ItemResourceType::HardLootBox},
    {ItemType::LootBoxEnergy, StickerType::None, ItemResourceType::EnergyLootBox},
    {ItemType::ColorSphere, StickerType::None, ItemResourceType::ColorSphere},
    {ItemType::PowerBoosterSticker, StickerType::PowerBooster, ItemResourceType::PowerBooster},
    {ItemType::SkipTimeBoosterSticker, StickerType::SkipTimeBooster, ItemResourceType::TimeSkipBooster},
    {ItemType::AutoMergeBoosterSticker, StickerType::AutoMergeBooster, ItemResourceType::AutoMergeBooster},
    {ItemType::KeySticker, StickerType::KeySticker, ItemResourceType::KeySticker},
    {ItemType::FarmSticker, StickerType::FarmSticker},
    {ItemType::WaterSticker, StickerType::Water, ItemResourceType::Water},
    {ItemType::SoftSticker, StickerType::Soft, ItemResourceType::Soft},
    {ItemType::Puzzle, StickerType::Puzzle},
    {ItemType::PuzzleItem, StickerType::PuzzleItem, ItemResourceType::PuzzleItem},
    {ItemType::RewardVideoItem, StickerType::RewardVideoItem},
};

template <class Value>
Kind KindWith(Value Kind::*column, Value value) {
    const auto found = std::ranges::find(Kinds, value, column);
    return found == std::end(Kinds) ? Kind{} : *found;
}

} // namespace

// RewardVideoItem has a sticker type in the table, so it has to be excluded by name.
bool IsSticker(ItemType type) {
    return ToStickerType(type) != StickerType::None && type != ItemType::RewardVideoItem;
}

bool IsLootBox(ItemType type) {
    using enum ItemType;
    return type == LootBoxHard || type == LootBoxEnergy || type == LootBoxWater || type == LootBoxSoft;
}

bool NeedsIdentity(ItemType type) {
    using enum ItemType;
    constexpr ItemType Needy[] = {RegularSticker, Puzzle, Stone, Rope, LockedStickerRope, Bubble, RewardVideoItem};
    return std::ranges::count(Needy, type) > 0;
}

StickerType ToStickerType(ItemType type) {
    return KindWith(&Kind::Item, type).Sticker;
}

ItemResourceType ToItemResourceType(ItemType type) {
    return KindWith(&Kind::Item, type).Resource;
}

// None is answered before the search because several rows have no sticker type: the search would
// stop at the first of them and return LootBoxHard.
ItemType ToItemType(StickerType type) {
    return type == StickerType::None ? ItemType::None : KindWith(&Kind::Sticker, type).Item;
}

// Other resources give a single space, not an empty string.
std::string_view ToUiText(ItemResourceType type) {
    return type == ItemResourceType::PuzzleItem ? "Puzzle" : " ";
}

} // namespace game::ItemTypeHelper
