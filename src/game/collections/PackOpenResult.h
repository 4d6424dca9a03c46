#pragma once

#include <string>
#include <vector>

#include "game/collections/CollectionData.h"
#include "game/collections/PackId.h"

namespace game {

/// One slot of an opened pack.
struct StickerDropEntry {
    StickerDefinition Sticker{};
    /// Not owned before this pack, and its first copy in it.
    bool IsNew = false;
    /// 0 for a new sticker, its rarity's value for a duplicate.
    int StarsGained = 0;
};

/// What one opened pack gave, slot by slot. Made once by the drop service and only read after.
struct PackOpenResult {
    /// Throws std::out_of_range for negative stars.
    PackOpenResult(game::PackId packId, std::vector<StickerDropEntry> droppedStickers,
                   std::vector<std::string> newStickerIds, std::vector<std::string> duplicateStickerIds,
                   int duplicateStarsGained);

    game::PackId PackId{};
    std::vector<StickerDropEntry> DroppedStickers{};
    std::vector<std::string> NewStickerIds{};
    /// One entry for each duplicate drop.
    std::vector<std::string> DuplicateStickerIds{};
    int DuplicateStarsGained = 0;
};

} // namespace game
