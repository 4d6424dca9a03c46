#pragma once

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/stickerbook/boosters/BookBoosterId.h"

namespace game {

/// Whether a sticker-book booster has been introduced.
struct BookBoosterState {
    BookBoosterId BoosterId{};
    bool UnlockPopupShown = false;

    void Describe(JsonFields& fields);
};

} // namespace game
