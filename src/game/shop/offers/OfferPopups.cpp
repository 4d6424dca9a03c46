/*
 * Fills the card offers' popups and the no-ads panel with catalogue products, and reports what
 * they offer when they open. The catalogue reaches a card popup through UpdateOffer, which keeps a
 * copy and deals it out to the cards while the offer runs, or closes the window when it does not.
 * Open reports from that same copy, so UpdateOffer has to come first for there to be products to
 * report. The no-ads panel has no controller: it holds one product, given by Init, and stays shut
 * without it.
 */
#include "game/shop/offers/OfferPopups.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/shop/catalogue/ProductValues.h"
#include "game/shop/catalogue/PurchaseService.h"
#include "game/shop/offers/BaseOfferController.h"
#include "game/shop/window/PurchaseButton.h"
#include "game/shop/window/ShopCards.h"
#include "game/shop/window/ShopPacks.h"

namespace game {

void CardOfferPopup::InitRelay() {
    for (const Ref<BaseShopCard>& card : Cards)
        card->Init(*_container);
}

// The farm pack hands back its own kept list on opening, so the list is copied before it is replaced.
void CardOfferPopup::UpdateOffer(std::span<const RecognizedProduct> products) {
    _products = std::vector(products.begin(), products.end());
    if (!IsRunning())
        return Close();
    RefreshCards();
}

bool CardOfferPopup::HasOffer(std::span<const RecognizedProduct> products) const {
    return std::ranges::any_of(
        products, [this](const RecognizedProduct& product) { return product.ContentType == _contentType; });
}

void CardOfferPopup::RefreshCards() {
    // Works on a copy of the card list, from whose front each matching product takes a card. With
    // three cards and two matching products the first two cards show and the third is hidden; a
    // fourth matching product would find the list empty and be passed over.
    std::vector<Ref<BaseShopCard>> available = Cards;
    for (const RecognizedProduct& product : _products) {
        if (product.ContentType != _contentType || available.empty())
            continue;
        available.front()->Show(product, true, _initiator);
        available.erase(available.begin());
    }
    for (const Ref<BaseShopCard>& card : available)
        card->Hide();
}

void CardOfferPopup::Open(Action onOpen) {
    BaseOfferPopup::Open(onOpen);
    for (const RecognizedProduct& product : _products)
        if (product.ContentType == _contentType)
            YebKitTrack::TrackTagEvent("iap_offer", product.ProductId(), OpenedByPlayer ? 1 : 2, 0,
                                       _initiator.AsLogString(), "");
    // Has to follow the loop: the special offer clears OpenedByPlayer here, which the events above
    // still read, and the farm pack replaces _products, which the loop walks.
    AfterReported();
}

void CardOfferPopup::Update() {
    if (!IsRunning())
        return;
    if (const std::optional<float> left = BaseOfferController->SecondsToGo())
        TimerText->SetText(TimeFormatter::FormatTimeFull(*left));
}

void WelcomeOfferPopup::InitRelay() {
    CardOfferPopup::InitRelay();
    CloseWithTimer();
}

// Subscribes to the timer on updates during a running offer, where the other card popups do it in
// InitRelay.
void SpecialOfferPopup::UpdateOffer(std::span<const RecognizedProduct> products) {
    if (IsRunning())
        CloseWithTimer();
    CardOfferPopup::UpdateOffer(products);
}

void HalloweenFarmPackOfferPopup::InitRelay() {
    CardOfferPopup::InitRelay();
    CloseWithTimer();
    for (const Ref<BaseShopCard>& card : Cards)
        card->OnPurchased.Subscribe(*this, [this](bool) { Close(); });
}

void SpecialOfferButton::Init(Ref<SpecialOfferPopup> popup, Ref<OffersActivityWrap> timer) {
    _popup = popup;
    _timer = timer;
    Button->OnClick.Subscribe(*this, [this] {
        _popup->OpenedByPlayer = true;
        _popup->Open();
    });
    _timer->OnComplete.Subscribe(*this, &SpecialOfferButton::Hide);
}

void SpecialOfferButton::Update() {
    // With no remaining time to read, the label keeps its last text.
    if (InProgress())
        if (const std::optional<float> left = _timer->GetRemainingSeconds())
            TimerText->SetText(TimeFormatter::FormatTimeFull(*left));
}

void SpecialOfferButton::Show() const {
    Node().SetActive(true);
}

void SpecialOfferButton::Hide() const {
    Node().SetActive(false);
}

bool SpecialOfferButton::InProgress() const {
    return _timer && _timer->GetCurrentState() == WaitActivityWrapState::InProgress;
}

void NoAdsOfferPanel::Init(CoreContainer& core, RecognizedProduct product) {
    InitOverlayWindow();
    _container = core;
    _purchaseService = core.PurchaseService;
    _itemVisualSpawner = core.GameManager->UIHolder->ItemVisualSpawner;
    _product = std::move(product);
    // A second Init would otherwise leave two subscriptions, and one tap would pay out twice.
    BuyButton->Button->OnClick.Unsubscribe(*this);
    BuyButton->Button->OnClick.Subscribe(*this, &NoAdsOfferPanel::PayOut);
    BuyButton->SetActiveLoadingPanel(false);
    // Needs _product, which is set above; ShowPrice and Contents both dereference it unchecked.
    ShowPrice();
    FillCells(Cells, Contents());
}

void NoAdsOfferPanel::ShowPrice() const {
    BuyButton->SetText(_product->Price());
}

std::vector<Content> NoAdsOfferPanel::Contents() const {
    // A null result means that the service has no contents for the product, and it becomes an
    // empty list.
    const std::vector<Content>* contents = _purchaseService->GetProductContent(_product->ProductId());
    return contents ? *contents : std::vector<Content>();
}

void NoAdsOfferPanel::Open(Action onOpen) {
    if (!_product)
        return;
    OverlayWindow::Open(onOpen);
    YebKitTrack::TrackTagEvent("iap_offer", _product->ProductId(), OpenAsUser ? 1 : 2, 0, _initiator.AsLogString(), "");
    // Cleared once the event has read it, so the next opening is reported as 2 unless the flag is
    // set again.
    OpenAsUser = false;
    ShowPrice();
}

void NoAdsOfferPanel::PayOut() {
    PayOutContents(*_itemVisualSpawner, Contents(), ScreenPointOf(BuyButton->Node()), _initiator);
    Close();
    _container->GameManager->UIHolder->UpdateNoAdsButton();
}

} // namespace game
