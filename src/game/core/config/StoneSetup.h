#pragma once

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// The stones of the board.
struct StoneSetup {
    bool EnableStones = false;
    bool OnlyCompleteCanBreakStone = false;
    /// World units around a merge.
    float BreakStoneRadius = 0.0f;
    /// Keeps a level's last stickers out of stones.
    int StopSpawnStonesStickersIdOffset = 0;
    int MaxStonesOnField = 0;

    void Describe(JsonFields& fields);
};

} // namespace game
