#pragma once

#include <string>
#include <vector>

#include "game/collections/PackId.h"
#include "game/collections/Rarity.h"

// TODO(collections): these hold only what analytics reads.
namespace game {

struct StickerDefinition {
    std::string Id{};
    std::string CollectionId{};
    std::string SetId{};
    game::Rarity Rarity{};
};

struct StickerDropEntry {
    StickerDefinition Sticker{};
    bool IsNew = false;
    int StarsGained = 0;
};

/// What one opened pack gave.
struct PackOpenResult {
    game::PackId PackId{};
    std::vector<StickerDropEntry> DroppedStickers{};
};

} // namespace game
