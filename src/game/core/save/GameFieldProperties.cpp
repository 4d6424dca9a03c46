/*
 * Maps the merge board and its items to and from JSON, and clears out blocked stickers after every
 * read. Each item's defining id goes through Identity, while its position is an ordinary field. A
 * board comes either from its own object through Describe or from an older document's root through
 * ReadFromOlderRoot, and both end in DropBlockedStickers.
 */
#include "game/core/save/GameFieldProperties.h"

#include "engine/json/JsonMapping.h"

namespace game {

void StickerProperties::Describe(JsonFields& fields) {
    fields.Identity("stickerId", StickerId);
    fields("position", Position);
}

void LootBoxProperties::Describe(JsonFields& fields) {
    fields.Identity("lootBoxId", LootBoxId);
    fields("position", Position);
}

void BubbleProperties::Describe(JsonFields& fields) {
    fields.Identity("bubbleId", BubbleId);
    fields("position", Position);
}

void RewardedItemProperties::Describe(JsonFields& fields) {
    fields.Identity("rewardedVideoItemId", RewardedVideoItemId);
    fields("position", Position);
}

void OtherItemProperties::Describe(JsonFields& fields) {
    fields.Identity("itemType", ItemType);
    fields("position", Position);
}

void StoneProperties::Describe(JsonFields& fields) {
    fields.Identity("stoneId", StoneId);
    fields("position", Position);
}

void RopeProperties::Describe(JsonFields& fields) {
    fields("durability", Durability);
    fields.Identity("levelId", LevelId);
    fields("ropeID", RopeID);
}

void GameFieldProperties::Describe(JsonFields& fields) {
    fields("stickersInField", StickersInField);
    fields("lootBoxesInField", LootBoxesInField);
    fields("bubblesInField", BubblesInField);
    fields("rewardedItemsInField", RewardedItemsInField);
    fields("otherItemsInField", OtherItemsInField);
    fields("stonesInField", StonesInField);
    fields("stoneBeenShowed", StoneBeenShowed);
    fields("ropesInField", RopesInField);
    // Must follow the read of the stickers, which it filters. Writing skips it, so saving leaves
    // the live board as it is.
    if (fields.IsReading())
        DropBlockedStickers();
}

// Fills four lists only; the rewarded items, stones and ropes keep what they had.
void GameFieldProperties::ReadFromOlderRoot(JsonFields& root) {
    root("stickersInField", StickersInField);
    root("lootBoxesInField", LootBoxesInField);
    // The older root keeps the bubbles under this key, not under "bubblesInField".
    root("bubbleProperties", BubblesInField);
    root("otherItemsInField", OtherItemsInField);
    DropBlockedStickers();
}

void GameFieldProperties::DropBlockedStickers() {
    // Removes both blocked kinds in one pass and keeps the order of the remaining stickers.
    std::erase_if(StickersInField, [](const StickerProperties& sticker) {
        const StickerType type = sticker.StickerId.StickerType;
        return type == StickerType::EnergyBlocked || type == StickerType::HardBlocked;
    });
}

} // namespace game
