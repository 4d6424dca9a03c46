#pragma once

#include <vector>

#include "engine/base/OrderedSet.h"
#include "game/board/levels/LevelCyclicId.h"

namespace game {

/// The saved progress of one play-through of a level.
struct LevelProperties {
    LevelCyclicId Id{};
    bool IsLevelShowed = false;
    /// A level that was shown reads back as started, which keeps it early in the level order.
    bool IsLevelStarted = false;
    /// Every sticker is complete; every sticker is in the picture.
    bool CompletedLevel = false;
    bool CompletedPicture = false;
    std::vector<int> StickerInPicture{};
    OrderedSet<int> CompletedStickers{};
    int Chapter = 0;
    int EventChapter = 0;
    std::vector<int> AdditionalStickerInPicture{};
    bool ActiveAdditionalStickers = false;
    int SpawnedRopes = 0;

    void Describe(JsonFields& fields);
};

} // namespace game
