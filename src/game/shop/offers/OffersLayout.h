#pragma once

#include "game/common/kit/Kit.h"

namespace game {

class OverlayOfferButton;

/// A side button of the HUD for an offer, with its countdown, by the driver's `name`.
kit::Element OfferHudButton(Ref<OverlayOfferButton>& slot, const std::string& name, kit::Art icon);

} // namespace game
