#pragma once

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/board/levels/LevelCyclicId.h"
#include "game/events/EventName.h"
#include "game/events/puzzle/PuzzleId.h"

namespace game {

NAMED_ENUM(StickerType, std::int32_t, None, Regular, Energy, Hard, EnergyBlocked, HardBlocked, PowerBooster,
           AutoMergeBooster, SkipTimeBooster, ColorSphere = 10, KeySticker = 15, FarmSticker, Water, Soft, Puzzle,
           PuzzleItem, RewardVideoItem);

/// The identity of one sticker.
struct StickerId {
    game::StickerType StickerType{};
    LevelCyclicId Id{};
    /// The picture slot that it fills, or the piece of a puzzle.
    int StickerIndex = 0;
    /// The merge step, 0 for a sticker fresh from its card.
    int StickerSpriteIndex = 0;
    EventName ParentEvent{};
    game::PuzzleId PuzzleId{};

    game::LevelId LevelId() const { return Id.Id; }
    int Loop() const { return Id.Loop; }
    bool operator==(const StickerId&) const = default;

    void Describe(JsonFields& fields);
};

} // namespace game
