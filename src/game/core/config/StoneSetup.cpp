/*
 * Ties the stone settings to their JSON names, with zero as the lower bound for the break radius
 * and the stone count.
 */
#include "game/core/config/StoneSetup.h"

#include "engine/json/JsonMapping.h"

namespace game {

void StoneSetup::Describe(JsonFields& fields) {
    fields("enableStones", EnableStones);
    fields("onlyCompleteCanBreakStone", OnlyCompleteCanBreakStone);
    fields.AtLeast("breakStoneRadius", BreakStoneRadius, 0);
    fields("stopSpawnStonesStickersIdOffset", StopSpawnStonesStickersIdOffset);
    fields.AtLeast("maxStonesOnField", MaxStonesOnField, 0);
}

} // namespace game
