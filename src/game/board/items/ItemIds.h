#pragma once

#include "game/board/items/ItemType.h"
#include "game/board/items/StickerId.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

/// A bubble: what it holds and the seconds until it bursts.
struct BubbleId {
    ItemType ContentType{};
    game::StickerId StickerId{};
    float TimeLeft = 0.0f;

    void Describe(JsonFields& fields);
};

/// A sticker that hangs on a rope.
struct LockedId {
    ItemType ContentType{};
    game::StickerId StickerId{};

    void Describe(JsonFields& fields);
};

/// A loot box: its kind, the rewards it still gives and its number among the boxes on the board.
struct LootBoxId {
    ItemType StickerType{};
    int RewardsLeft = 0;
    int Index = 0;

    void Describe(JsonFields& fields);
};

/// An item that pays for a watched video, with the seconds until it leaves.
struct RewardedVideoItemId {
    ItemResourceType ContentType{};
    int Amount = 0;
    float TimeLeft = 0.0f;

    void Describe(JsonFields& fields);
};

/// A stone: what it hides and how far it is broken.
struct StoneItemId {
    ItemType ContentType{};
    game::StickerId StickerId{};
    int CurrentProgress = 0;

    void Describe(JsonFields& fields);
};

} // namespace game
