#pragma once

#include <deque>
#include <vector>

#include "game/common/UiForward.h"
#include "game/shop/offers/OfferType.h"

namespace game {

class BaseOfferController;
class OverlayOfferButton;
struct OfferProperties;
struct Offers;

/// Starts the timed offers, and shows their popups one at a time, first come first served.
class OffersManager final : public Component {
public:
    void Init(CoreContainer& core);
    /// Whether every controller has been initialised; no activation goes on before.
    bool IsInitialized() const { return _initialized; }

    Ref<BaseOfferController> GetOverlayOfferController(OfferType type) const;
    Ref<OverlayOfferButton> GetOverlayOfferButton(OfferType type) const;
    bool IsOpenedPopup() const;
    /// Counts down the popups that come every few levels.
    void CompleteLevel();
    /// After the player ran out of energy and bought none: the offers that would help, not too often.
    void OpenAllOffers();
    void OpenPopupQueue(Ref<BaseOfferController> offerController);

    std::vector<Ref<BaseOfferController>> OfferControllers;
    Ref<BaseOfferController> PuzzleController;

private:
    Routine WorkQueue();

    const Offers* _offers = nullptr;
    OfferProperties* _properties = nullptr;
    std::deque<Ref<BaseOfferController>> _popupQueue;
    bool _processing = false;
    bool _initialized = false;
};

} // namespace game
