#pragma once

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

/// The saved state of one board booster.
struct ItemBoosterProperties {
    ItemResourceType ItemBoosterType{};
    /// It is running, and has produced this many stickers.
    bool BoosterEnabled = false;
    int StickersSpawnCount = 0;
    /// How many the player holds.
    int CountBoosters = 0;
    /// 1 once its button has been introduced.
    int BoosterShowedSteps = 0;

    /// A booster with a large stock and its introduction behind it, for development.
    static ItemBoosterProperties Stocked(ItemResourceType type);

    void Describe(JsonFields& fields);
};

} // namespace game
