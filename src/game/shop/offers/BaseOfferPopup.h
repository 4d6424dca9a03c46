#pragma once

#include <span>

#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/shop/catalogue/RecognizedProduct.h"
#include "game/shop/offers/OfferType.h"

namespace game {

class BaseOfferController;

/// The window of an offer, which opens only while its offer runs; one that no controller drives opens freely.
class BaseOfferPopup : public OverlayWindow {
public:
    void Init(CoreContainer& core, Ref<game::BaseOfferController> controller);
    void Open(Action onOpen = {}) override;
    /// The whole catalogue, which may still be empty.
    virtual void UpdateOffer(std::span<const RecognizedProduct>) {}
    /// Whether the catalogue holds what it shows. Without that the offer stays off, so that it opens on no bare panel.
    virtual bool HasOffer(std::span<const RecognizedProduct>) const { return true; }
    /// Closes it with no callback, when the offer's timer ends.
    void CloseWrapper() { Close(); }

    game::OfferType OfferType = OfferType::None;
    Ref<game::BaseOfferController> BaseOfferController;

protected:
    virtual void InitRelay() {}
    bool IsRunning() const;
    /// Subscribes CloseWrapper to the end of the offer's timer, once.
    void CloseWithTimer();

    Ref<CoreContainer> _container;
};

} // namespace game
