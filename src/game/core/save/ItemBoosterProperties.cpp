/*
 * Maps one booster's state to and from JSON and builds a stocked one for development.
 */
#include "game/core/save/ItemBoosterProperties.h"

#include "engine/json/JsonMapping.h"

namespace game {

ItemBoosterProperties ItemBoosterProperties::Stocked(ItemResourceType type) {
    // Members not named here keep their defaults, so a stocked booster starts switched off with no
    // stickers spawned.
    return {.ItemBoosterType = type, .CountBoosters = 100, .BoosterShowedSteps = 5};
}

void ItemBoosterProperties::Describe(JsonFields& fields) {
    fields("itemBoosterType", ItemBoosterType);
    fields("boosterEnabled", BoosterEnabled);
    fields("stickersSpawnCount", StickersSpawnCount);
    fields("countBoosters", CountBoosters);
    fields("boosterShowedSteps", BoosterShowedSteps);
}

} // namespace game
