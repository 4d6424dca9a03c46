/*
 * Names the JSON keys that hold a sticker-book booster's introduction state.
 */
#include "game/core/save/BookBoosterState.h"

#include "engine/json/JsonMapping.h"

namespace game {

void BookBoosterState::Describe(JsonFields& fields) {
    fields("boosterId", BoosterId);
    fields("unlockPopupShown", UnlockPopupShown);
}

} // namespace game
