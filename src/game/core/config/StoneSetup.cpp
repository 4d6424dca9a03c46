#include "game/core/config/StoneSetup.h"

#include "engine/json/JsonMapping.h"

namespace game {

void StoneSetup::Describe(JsonFields& fields) {
    fields("enableStones", EnableStones);
    fields("onlyCompleteCanBreakStone", OnlyCompleteCanBreakStone);
    fields("breakStoneRadius", BreakStoneRadius);
    fields("stopSpawnStonesStickersIdOffset", StopSpawnStonesStickersIdOffset);
    fields("maxStonesOnField", MaxStonesOnField);
}

} // namespace game
