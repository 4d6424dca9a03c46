#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/board/items/ItemType.h"
#include "game/board/levels/LevelId.h"

namespace game {

/// How many of a level's stickers take a number of merge steps other than the usual.
struct StickerStepsParams {
    int CurrentSteps = 0;
    int CountStickers = 0;

    void Describe(JsonFields& fields);
};

/// An item that hangs on a rope, from 0 at the left anchor to 1 at the right.
struct RewardData {
    ItemType Type{};
    int Step = 0;
    float PositionX01 = 0.0f;

    void Describe(JsonFields& fields);
};

/// A rope across the board.
struct RopeConfig {
    float Height01 = 0.0f;
    /// Merges until it breaks.
    int Durability = 0;
    /// The board's sticker limit while it holds.
    int MaxStickers = 0;
    std::vector<RewardData> Rewards{};

    void Describe(JsonFields& fields);
};

/// The merge and reload rules of one level.
struct LevelConfig {
    static constexpr int NoOrder = std::numeric_limits<int>::min();

    game::LevelId LevelId{};
    bool Disabled = false;
    int CountStickersToReload = 0;
    /// Seconds, by the number of reloads so far.
    std::vector<float> TimeReloadsStickers{};
    int CurrentSteps = 0;
    std::vector<game::StickerStepsParams> StickerStepsParams{};
    bool IsStoneStickerEnabled = false;
    /// The range of stickers spawned between two stones.
    int MinStoneStickerIteration = 0;
    int MaxStoneStickerIteration = 0;
    std::vector<RopeConfig> RopeConfigs{};
    bool IsEventLevel = false;
    /// The position among the enabled levels of its list; NoOrder when disabled.
    int OrderInConfig = 0;

    void Describe(JsonFields& fields);
};

namespace LevelConfigExtensions {

std::vector<LevelConfig> AsIndexed(std::vector<LevelConfig> levels);

} // namespace LevelConfigExtensions

/// The level lists. Reading refuses a section with no level to play, an empty play window or a repeated level.
struct LevelsSetup {
    std::vector<int> DisableLevelsList{};
    std::vector<LevelConfig> LevelsConfig{};
    /// The levels that only live events play.
    std::vector<LevelConfig> SpecialConfig{};
    /// The length of the play window, and how many levels at its head can be played at once.
    int LoadLevelsCount = 0;
    int AvailableLevelsCount = 0;
    /// Where remote level bundles are fetched from; nothing is fetched while it is empty.
    std::string CdnEndpoint{};

    void Describe(JsonFields& fields);
};

} // namespace game
