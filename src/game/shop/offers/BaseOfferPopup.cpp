/*
 * Ties an offer's window to the controller whose timer decides when it may open and when it
 * closes.
 */
#include "game/shop/offers/BaseOfferPopup.h"

#include "game/core/roots/CoreContainer.h"
#include "game/shop/offers/BaseOfferController.h"

namespace game {

void BaseOfferPopup::Init(CoreContainer& core, Ref<game::BaseOfferController> controller) {
    _container = core;
    BaseOfferController = controller;
    InitOverlayWindow();
    // Runs last, since the overrides use the container and the controller set above.
    InitRelay();
}

bool BaseOfferPopup::IsRunning() const {
    return BaseOfferController && BaseOfferController->InProgress();
}

void BaseOfferPopup::Open(Action onOpen) {
    if (!BaseOfferController || BaseOfferController->InProgress())
        OverlayWindow::Open(onOpen);
}

void BaseOfferPopup::CloseWithTimer() {
    if (!BaseOfferController)
        return;
    Signal<>& completed = BaseOfferController->CurrentActivity->OnComplete;
    // SpecialOfferPopup calls this on repeated catalogue updates, so the earlier subscription goes
    // first.
    completed.Unsubscribe(*this);
    completed.Subscribe(*this, &BaseOfferPopup::CloseWrapper);
}

} // namespace game
