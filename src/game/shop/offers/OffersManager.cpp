/*
 * Starts the offer controllers with their saved state and parameters, counts completed levels for
 * the running ones, and shows their popups through one queue. Requests enter through
 * OpenPopupQueue, which starts the WorkQueue routine when none is at work; the routine opens the
 * popup at the head and waits for it to leave the screen or for its offer to end. Init must come
 * first, since the other methods use the pointers to the save and the parameters that it sets.
 */
#include "game/shop/offers/OffersManager.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreProperties.h"
#include "game/shop/offers/BaseOfferController.h"
#include "game/shop/offers/BaseOfferPopup.h"

namespace game {

void OffersManager::Init(CoreContainer& core) {
    _offers = &core.ConfigParams().Store.Offers;
    _properties = &core.Save().OfferProperties;
    for (const Ref<BaseOfferController>& controller : OfferControllers)
        controller->Init(core, _properties->GetDefaultOfferPropertiesByType(controller->OfferType),
                         _offers->GetDefaultOfferParamsByType(controller->OfferType));
    // Set after the loop, because the activations wait for it and may then rely on the other
    // controllers too.
    _initialized = true;
}

Ref<BaseOfferController> OffersManager::GetOverlayOfferController(OfferType type) const {
    const auto found = std::ranges::find_if(
        OfferControllers, [type](const Ref<BaseOfferController>& controller) { return controller->OfferType == type; });
    // The first controller of the type wins, and a type without one gives null.
    return found == OfferControllers.end() ? nullptr : *found;
}

Ref<OverlayOfferButton> OffersManager::GetOverlayOfferButton(OfferType type) const {
    const Ref<BaseOfferController> controller = GetOverlayOfferController(type);
    return controller ? controller->OfferButton : nullptr;
}

bool OffersManager::IsOpenedPopup() const {
    return std::ranges::any_of(OfferControllers, [](const Ref<BaseOfferController>& controller) {
        return OpenedOrOpening(controller->OfferPopup->GetPopUpState());
    });
}

void OffersManager::CompleteLevel() {
    for (const Ref<BaseOfferController>& controller : OfferControllers)
        if (controller->InProgress()) {
            // It may fall below 0 for as long as no popup comes, and it comes from the save.
            int& counter = controller->DefaultOfferProperties->PopupOffsetCounter;
            // Stops at the lowest int, where a plain decrement would overflow.
            counter = SaturatingAdd(counter, -1);
        }
}

void OffersManager::OpenAllOffers() {
    const DateTime now = DateTime::UtcNow();
    const DateTime last = _properties->LastOffersShowTime;
    // A default time means that no showing is saved, and a time in the future, as after the clock
    // was set back, does not block. With a delay of 600 and a showing 300 seconds ago, the call
    // ends here.
    if (last != DateTime() && last <= now && (now - last).TotalSeconds() < _offers->AfterLowEnergyShowDelay)
        return;
    bool queued = false;
    for (const Ref<BaseOfferController>& controller : OfferControllers) {
        const DefaultOfferParams* params = controller->DefaultOfferParams;
        if (controller->InProgress() && params && params->OpenAfterEnergySkip && params->Active) {
            OpenPopupQueue(controller);
            queued = true;
        }
    }
    // The delay starts again only if something was queued, so a call that finds no fitting offer
    // does not use it up.
    if (queued)
        _properties->LastOffersShowTime = now;
}

void OffersManager::OpenPopupQueue(Ref<BaseOfferController> offerController) {
    if (std::ranges::find(_popupQueue, offerController) == _popupQueue.end())
        _popupQueue.push_back(offerController);
    if (!_processing)
        Start(*this, WorkQueue());
}

// One popup at a time: the head stays in the queue while its popup is open, so it is never queued twice.
Routine OffersManager::WorkQueue() {
    _processing = true;
    while (!_popupQueue.empty()) {
        const Ref<BaseOfferController> head = _popupQueue.front();
        // An offer may have ended while it waited its turn.
        if (!head || !head->InProgress()) {
            _popupQueue.pop_front();
            continue;
        }
        const Ref<BaseOfferPopup> popup = head->OfferPopup;
        if (popup->GetPopUpState() == PopUpState::Closed)
            popup->Open();
        co_await Until(
            [head, popup] { return !head || !head->InProgress() || popup->GetPopUpState() != PopUpState::Opened; });
        // Still removes the head, since new requests join at the back.
        _popupQueue.pop_front();
        co_await NextFrame();
    }
    _processing = false;
}

} // namespace game
