#pragma once

#include <vector>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/board/visuals/RegularStickerVisualType.h"

namespace game {

/// The idle seconds before a hint, for players who have completed at most MaxLevel levels.
struct TutorialTimeEntry {
    int MaxLevel = 0;
    float Time = 0.0f;

    void Describe(JsonFields& fields);
};

/// The look of a level sticker, by merge step.
struct StickerStateVisualConfig {
    std::vector<RegularStickerVisualType> RegularStickerStateVisuals{};

    void Describe(JsonFields& fields);
};

/// Hint timing, sticker looks and the board's small switches.
struct GeneralSettingsSetup {
    std::vector<game::TutorialTimeEntry> TutorialTimeEntry{};
    game::StickerStateVisualConfig StickerStateVisualConfig{};
    bool EnableSmallTrashButton = false;
    bool EnableBlinkVFX = false;
    bool EnableShadow = false;
    /// The position of the level in which the player is asked for a rating.
    int RateUsLevel = 0;
    int NoAdsCompleteLevelCount = 0;

    void Describe(JsonFields& fields);
};

} // namespace game
