/*
 * Holds what the get-more popups share: showing an offer, taking gems, playing a rewarded video
 * and paying out. InitOffer must run before the rest, as it stores the core that the other methods
 * reach through. A buy goes through TryBuy and a video through WatchVideo; both end in PayOut,
 * which sends the reward flying from the button used. After opening, Close is ignored for a time
 * set by the popup's terms.
 */
#include "game/core/getmore/GetMorePopup.h"

#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/config/Params.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/shop/window/StoreWindow.h"

namespace game {
namespace {

ItemResource& Gems(const CoreContainer& core) {
    return (*core.GameManager->ItemResourceManager)[ItemResourceType::Hard];
}

} // namespace

void OfferButton::Show(char sign, GetMorePrice offer) const {
    CountText->SetText(fmt::format("{}{}", sign, offer.RewardCount));
    // The price parts are optional: a video offer has a reward but no price label or panels.
    if (ButtonCountText)
        ButtonCountText->SetText(std::to_string(offer.Price));
    if (FreePanel && PricePanel) {
        FreePanel->SetActive(offer.Price <= 0);
        PricePanel->SetActive(offer.Price > 0);
    }
}

void GetMorePopup::InitOffer(CoreContainer& core) {
    InitOverlayWindow();
    _core = core;
    Video.Button->OnClick.Subscribe(*this, &GetMorePopup::WatchVideo);
}

void GetMorePopup::OpenOffer(Action onOpen) {
    OverlayWindow::Open(onOpen);
    // The block is counted from the opening, so opening the popup again starts it anew.
    _closeBlockedUntil = Time::Now() + _terms.CloseBlockSeconds;
    YebKitTrack::TrackEvent("rewarded_offer", _terms.PlaceId);
}

void GetMorePopup::Close(Action onClose) {
    // A close during the block is dropped, not delayed, and onClose is not passed on.
    if (!IsClosingBlocked())
        OverlayWindow::Close(onClose);
}

bool GetMorePopup::IsClosingBlocked() const {
    return Time::Now() < _closeBlockedUntil;
}

const ItemResourcesSetup& GetMorePopup::Setup() const {
    return _core->ConfigParams().ItemResourcesSetup;
}

bool GetMorePopup::CanAfford(int price) const {
    // Compares the actual count, not the visual one that the header's counters show.
    return Gems(*_core).ActualCount() >= price;
}

void GetMorePopup::PointAt(const OfferButton& buy, int price) const {
    // The two conditions are opposites, so exactly one of the hands is on.
    buy.Finger->SetActive(CanAfford(price));
    Video.Finger->SetActive(!CanAfford(price));
}

bool GetMorePopup::TryBuy(const OfferButton& from, GetMorePrice offer) const {
    // Too few gems leads to the shop, at its energy part for either energy and at the gems for
    // other resources. False tells the caller that nothing was taken or paid.
    if (!CanAfford(offer.Price)) {
        using enum ItemResourceType;
        const bool energy = _terms.Resource == Energy || _terms.Resource == EventEnergy;
        _core->GameManager->UIHolder->WindowsStore->Show(energy ? StoreWindow::Anchor::Energy
                                                                : StoreWindow::Anchor::Hard,
                                                         _terms.Initiator, _terms.Resource == Water ? 0 : 1);
        return false;
    }
    // The gems go before the reward is sent out. A free offer passes the test above with no gems
    // at all and subtracts zero.
    Gems(*_core).AddTotalAmount(-offer.Price, _terms.Initiator);
    PayOut(from, offer.RewardCount);
    return true;
}

void GetMorePopup::WatchVideo() {
    const auto finish = [this](bool earned) {
        if (earned)
            PayOut(Video, VideoReward());
        // Must come before Close: the energy popups set _purchaseComplete here, and their Close
        // reads it to decide about the offers. It is called whether or not the reward was earned.
        OnVideoAnswered(earned);
        Close();
    };
    _core->InterstitialsController->ShowAvailableRewarded(_terms.PlaceId, {*this, finish});
}

void GetMorePopup::PayOut(const OfferButton& from, int count) const {
    _core->GameManager->UIHolder->ItemVisualSpawner->CreateItemsVisual(_terms.Resource, count,
                                                                       ScreenPointOf(from.Button), _terms.Initiator);
}

} // namespace game
