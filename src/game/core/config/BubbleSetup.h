#pragma once

#include <vector>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/board/items/ItemType.h"

namespace game {

/// The rule for bubbles that hold one kind of item at one merge step.
struct BubbleConfigData {
    ItemType Type{};
    int TargetStep = 0;
    bool AllowOnMerge = false;
    float ChanceToSpawn = 0.0f;
    /// Seconds before a merge can make another such bubble.
    float ReloadTime = 0.0f;
    /// Seconds until it bursts.
    float AliveTime = 0.0f;
    /// Gems.
    int Price = 0;

    void Describe(JsonFields& fields);
};

/// The bubbles of the board.
struct BubbleSetup {
    std::vector<BubbleConfigData> BubbleConfigDatas{};
    bool EnableBubbleRegularStickers = false;
    bool UseGlobalTimer = false;
    float TimerLength = 0.0f;
    bool EnableChances = false;

    const BubbleConfigData* GetConfigByType(ItemType type, int step) const;

    void Describe(JsonFields& fields);
};

} // namespace game
