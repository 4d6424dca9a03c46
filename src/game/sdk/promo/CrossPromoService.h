#pragma once

#include "game/Prelude.h"

namespace game {

/// The box that shows another of the publisher's games, or an in-play ad.
// TODO(sdk-promo): cross-promotion is always off.
struct CrossPromo {
    static void Init() {}
};

// TODO(sdk-promo): there is nothing to hide yet.
struct CrossPromoService {
    static void Hide() {}
};

} // namespace game
