#pragma once

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// What the three board boosters have in common.
struct BoosterSetup {
    bool EnableBooster = false;
    /// Completed levels.
    int LevelUnlockBooster = 0;
    /// How much one use gives: stickers, merges or seconds.
    int Capacity = 0;

    void Describe(JsonFields& fields);
};

struct PowerBoosterSetup : BoosterSetup {
    int EnergyDecreaseAmount = 0;

    void Describe(JsonFields& fields);
};

using AutoMergeBoosterSetup = BoosterSetup;
using TimeSkipBoosterSetup = BoosterSetup;

/// The boosters of the board.
struct BoostersSetup {
    game::PowerBoosterSetup PowerBoosterSetup{};
    game::AutoMergeBoosterSetup AutoMergeBoosterSetup{};
    game::TimeSkipBoosterSetup TimeSkipBoosterSetup{};

    void Describe(JsonFields& fields);
};

} // namespace game
