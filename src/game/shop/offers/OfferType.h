/*
 * Gives the key by which OffersManager finds a controller and its settings.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

NAMED_ENUM(OfferType, std::int32_t, None, NoAds, WelcomeOffer1, SpecialOffer1, TreasureTrailOffer,
           HalloweenFarmPackOffer, PuzzleOffer);

} // namespace game
