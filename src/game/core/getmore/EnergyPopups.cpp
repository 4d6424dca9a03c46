/*
 * Sells energy for gems or a video, either at one price that climbs with the buys or as a row of
 * price cards. Open clears _purchaseComplete, Buy or the video's answer sets it, and Close reads
 * it to decide whether the offers may show themselves. The buy counter lives in the save, so the
 * price reached outlasts the popup.
 */
#include "game/core/getmore/EnergyPopups.h"

#include "engine/base/Numeric.h"
#include "engine/ui/Control.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/farm/screen/MetaFarmButton.h"
#include "game/sdk/placements/AdPlaceIds.h"
#include "game/shop/offers/OffersManager.h"

namespace game {
namespace {

constexpr GetMorePrice PriceBeyondList{.Price = 60, .RewardCount = 100};

} // namespace

// The block is tested here as well as in the base, or a refused close would still open the offers.
// The state test keeps a repeated Close from opening them again, and must come before the base
// starts to close.
void EnergyPopup::Close(Action onClose) {
    if (IsClosingBlocked())
        return;
    if (!_purchaseComplete && OpenedOrOpening(GetPopUpState()))
        _core->GameManager->UIHolder->OffersManager->OpenAllOffers();
    GetMorePopup::Close(onClose);
}

void EnergyPopup::Buy(const OfferButton& from, GetMorePrice offer) {
    if (TryBuy(from, offer)) {
        const int lastIndex = std::max(static_cast<int>(Prices().size()) - 1, 0);
        // Stops at the last price: with three prices the counter goes 0, 1, 2 and stays at 2. An
        // empty list keeps it at 0.
        BuyCounter() = std::clamp(SaturatingAdd(BuyCounter(), 1), 0, lastIndex);
        _purchaseComplete = true;
    }
    // Runs after a failed buy too, when TryBuy has already opened the shop.
    Close();
}

int EnergyPopup::VideoReward() const {
    return std::max(Setup().EnergyRVReward, 0);
}

// A reference into the save, so that Buy changes the saved number directly.
int& EnergyPopup::BuyCounter() const {
    return _core->Save().GetMoreEnergyBuyCounter;
}

void ClassicEnergyPopup::Init(CoreContainer& core) {
    InitOffer(core);
    Video.Show('+', {.RewardCount = VideoReward()});
    ForGems.Button->OnClick.Subscribe(*this, [this] { Buy(ForGems, _price); });
}

void ClassicEnergyPopup::Open(Action onOpen) {
    const std::size_t buys = std::max(BuyCounter(), 0);
    _purchaseComplete = false;
    // The fallback serves an empty list, or a saved counter that lies past the end of the current
    // one. The chosen price is kept in _price so that the click charges what the button shows.
    _price = buys < Prices().size() ? Prices()[buys] : PriceBeyondList;
    ForGems.Show('x', _price);
    OpenOffer(onOpen);
    PointAt(ForGems, _price.Price);
}

GetMoreEnergyPanel::GetMoreEnergyPanel()
    : ClassicEnergyPopup({ItemResourceType::Energy, CollectableInitiatorType::GetMoreEnergyPanel,
                          AdPlaceIds::RewardedEnergyPlaceId}) {}

void GetMoreEnergyPanel::Open(Action onOpen) {
    ClassicEnergyPopup::Open(onOpen);
    _core->GameManager->UIHolder->MetaFarmButton->SetParent(Node());
}

void GetMoreEnergyPanel::Close(Action onClose) {
    // Without this test a refused close would give the farm's button back while the popup stays
    // open.
    if (IsClosingBlocked())
        return;
    ClassicEnergyPopup::Close(onClose);
    _core->GameManager->UIHolder->MetaFarmButton->SetParent(nullptr);
}

GetMoreEventEnergyPanel::GetMoreEventEnergyPanel()
    : ClassicEnergyPopup({ItemResourceType::EventEnergy, CollectableInitiatorType::GetMoreEventEnergyPanel,
                          AdPlaceIds::RewardedEventEnergyPlaceId}) {}

int& GetMoreEventEnergyPanel::BuyCounter() const {
    return _core->Save().GetMoreEventEnergyBuyCounter;
}

NewGetMoreEnergyPanel::NewGetMoreEnergyPanel(ItemResourceType resource)
    : EnergyPopup({resource, CollectableInitiatorType::GetMoreEnergyPanel, AdPlaceIds::RewardedEnergyPlaceId}) {}

void NewGetMoreEnergyPanel::Init(CoreContainer& core) {
    InitOffer(core);
    Video.Show('+', {.RewardCount = VideoReward()});
    for (std::size_t i = 0; i < CardCount(); ++i) {
        // The card's price is looked up at the click. Such a buy also moves the shared buy
        // counter, though the cards do not depend on it.
        Cards[i].Button->OnClick.Subscribe(*this, [this, i] { Buy(Cards[i], Prices()[i]); });
        Cards[i].Show('+', Prices()[i]);
        Cards[i].Root->SetActive(true);
    }
}

void NewGetMoreEnergyPanel::Open(Action onOpen) {
    _purchaseComplete = false;
    OpenOffer(onOpen);
    UpdateFingers();
}

void NewGetMoreEnergyPanel::UpdateFingers() const {
    Video.Finger->SetActive(false);
    // The last card that the player can afford wins, so the order of the list matters: at prices
    // 10, 20 and 30 with 25 gems, the hand points at the second. With none affordable it stays on
    // the video, and with no cards it is not shown.
    const OfferButton* best = &Video;
    for (std::size_t i = 0; i < CardCount(); ++i) {
        Cards[i].Finger->SetActive(false);
        if (CanAfford(Prices()[i].Price))
            best = &Cards[i];
    }
    best->Finger->SetActive(CardCount() > 0);
}

} // namespace game
