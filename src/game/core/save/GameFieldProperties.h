#pragma once

#include <vector>

#include "game/board/items/ItemIds.h"
#include "game/core/save/PositionProperties.h"

namespace game {

struct StickerProperties {
    game::StickerId StickerId{};
    PositionProperties Position{};

    void Describe(JsonFields& fields);
};

struct LootBoxProperties {
    game::LootBoxId LootBoxId{};
    PositionProperties Position{};

    void Describe(JsonFields& fields);
};

struct BubbleProperties {
    game::BubbleId BubbleId{};
    PositionProperties Position{};

    void Describe(JsonFields& fields);
};

struct RewardedItemProperties {
    game::RewardedVideoItemId RewardedVideoItemId{};
    PositionProperties Position{};

    void Describe(JsonFields& fields);
};

/// An item that its kind alone describes.
struct OtherItemProperties {
    game::ItemType ItemType{};
    PositionProperties Position{};

    void Describe(JsonFields& fields);
};

struct StoneProperties {
    StoneItemId StoneId{};
    PositionProperties Position{};

    void Describe(JsonFields& fields);
};

struct RopeProperties {
    /// Merges still needed.
    int Durability = 0;
    LevelCyclicId LevelId{};
    /// The rope's position in its level's configuration.
    int RopeID = 0;

    void Describe(JsonFields& fields);
};

/// The merge board as of the last save point. Reading drops an element that does not say what it is.
struct GameFieldProperties {
    std::vector<StickerProperties> StickersInField{};
    std::vector<LootBoxProperties> LootBoxesInField{};
    std::vector<BubbleProperties> BubblesInField{};
    std::vector<RewardedItemProperties> RewardedItemsInField{};
    std::vector<OtherItemProperties> OtherItemsInField{};
    std::vector<StoneProperties> StonesInField{};
    bool StoneBeenShowed = false;
    std::vector<RopeProperties> RopesInField{};

    void Describe(JsonFields& fields);
    /// Reads the board from the root of an older document, which held these lists itself.
    void ReadFromOlderRoot(JsonFields& root);

private:
    void DropBlockedStickers();
};

} // namespace game
