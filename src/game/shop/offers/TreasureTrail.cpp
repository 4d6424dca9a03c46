/*
 * Runs a trail of free and paid steps that are taken in order, with one saved counter of how far
 * the player has come. RefreshSteps lays the steps from that counter onwards on the cards and
 * notes in _stepOnCard which card holds which step. Taking a step fires the card's OnPurchased,
 * and OnStepTaken moves the counter and either lays the cards out again or, after the last step,
 * ends the offer. InitRelay must run before all this, since it sets the pointers to the trail's
 * parameters and its saved progress.
 */
#include "game/shop/offers/TreasureTrail.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/widgets/RewardViews.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/shop/window/StoreWindow.h"

namespace game {

void TreasureTrailOfferController::InitRelay() {
    // With a popup of another type _popup stays empty, and RepeatOpeningTimerActivation throws.
    if (auto* popup = dynamic_cast<TreasureTrailOfferPopup*>(&*OfferPopup))
        _popup = *popup;
}

void TreasureTrailOfferController::RepeatOpeningTimerActivation() {
    if (!_popup)
        throw std::runtime_error("The trail's popup is not a trail popup");
    // A finished trail has nothing left to show, so its popup is not brought up again.
    if (!_popup->IsAllProductPurchased())
        BaseOfferController::RepeatOpeningTimerActivation();
}

void TrailOfferButton::InitRelay(CoreContainer& core) {
    _gameManager = core.GameManager;
}

void TrailOfferButton::UpdateVisual(bool) {
    if (Discount)
        Discount->SetActive(false);
    for (const Ref<SceneNode>& discount : AdditionalDiscounts)
        discount->SetActive(false);
    const IconAssetsService& icons = *_gameManager->IconAssetsService;
    int shown = 0;
    for (std::size_t index = 0; index < RewardCells.size(); ++index) {
        const ResourceData& cell = *RewardCells[index];
        // A cell is scaled inside a place of the grid, and the place goes with it so that the grid closes up.
        SceneNode& place = cell.Node().Parent() ? *cell.Node().Parent() : cell.Node();
        // With two rewards and four cells, places 0 and 1 are shown and places 2 and 3 are
        // switched off.
        place.SetActive(index < ItemResourceDatas.size());
        if (index >= ItemResourceDatas.size())
            continue;
        ++shown;
        const ItemResourceData& reward = ItemResourceDatas[index];
        if (LoadResourceIcons)
            cell.SetIcon(icons.GetSpriteByType(reward.ItemResourceType));
        cell.SetCountText(reward.Count, false, 2, false);
    }
    // Leaves the grid as it is when there is no reward, or more rewards than the table has
    // entries, as the index below would fall outside it.
    if (!Grid || shown == 0 || shown > static_cast<int>(Cells.size()))
        return;
    // Entry n - 1 serves n rewards: three rewards take Cells[2], which the layout gives three
    // columns.
    const CellSettings& settings = Cells[shown - 1];
    Grid->Columns = settings.HorizontalMaxCount;
    Grid->CellSize = settings.CellSize;
    for (const Ref<ResourceData>& cell : RewardCells)
        cell->Node().SetLocalScale(Vec3(settings.Size));
}

// Sets all the parts on each call, so that nothing remains of the look that the card had before.
void TrailOfferButton::SetLook(bool panel, bool blocked, bool empty, bool tappable, const Sprite& background) const {
    DefaultPanel->SetActive(panel);
    Blocked->SetActive(blocked);
    Empty->SetActive(empty);
    if (_panelButton)
        _panelButton->SetInteractable(tappable);
    if (Background)
        Background->SetSprite(background);
}

void TrailOfferButton::SetDefaultCard() const {
    SetLook(true, false, false, true, DefaultBackground);
}

void TrailOfferButton::SetBlockedCard() const {
    // The panel stays on beneath the blocked layer, so the rewards can be seen but not tapped.
    SetLook(true, true, false, false, BlackBackground);
}

void TrailOfferButton::SetEmptyCard() const {
    SetLook(false, false, true, false, DefaultBackground);
}

void TrailOfferButton::SetIapCard() const {
    SetLook(true, false, false, true, PaidBackground);
}

void TreasureTrailOfferPopup::InitRelay() {
    _trail = &_container->ConfigParams().Store.Offers.TreasureTrailOffer;
    _progress = &_container->Save().OfferProperties.TreasureTrailProperties;
    for (std::size_t index = 0; index < Cards.size(); ++index) {
        // The first card starts open and the rest blocked, which keeps the steps in their order.
        index == 0 ? Cards[index]->SetDefaultCard() : Cards[index]->SetBlockedCard();
        Cards[index]->Init(*_container);
    }
    CloseWithTimer();
}

bool TreasureTrailOfferPopup::IsAllProductPurchased() const {
    // Also true when the saved counter is past the end, as after the trail became shorter.
    return _progress->CountPurchasedProducts >= static_cast<int>(_trail->Products.size());
}

// The search passes over products without tags, which the catalogue may hold, and goes on to the next.
const RecognizedProduct* TreasureTrailOfferPopup::FindStepProduct(const std::vector<ProductTag>& tags) const {
    // The catalogue's order decides: the first product with any one of the tags is taken.
    for (const RecognizedProduct& product : _products)
        if (std::ranges::any_of(tags, [&](ProductTag tag) { return product.RawProduct.HasTag(tag); }))
            return &product;
    return nullptr;
}

void TreasureTrailOfferPopup::RefreshSteps() {
    _paidOnShow.clear();
    _stepOnCard.assign(Cards.size(), std::nullopt);
    std::size_t card = 0;
    const int steps = static_cast<int>(_trail->Products.size());
    // A negative counter from the save starts at step 0. With five steps, a counter of 3 and three
    // cards, steps 3 and 4 go on cards 0 and 1, and card 2 is left for the loop at the end to
    // empty.
    for (int step = std::max(_progress->CountPurchasedProducts, 0); step < steps && card < Cards.size(); ++step) {
        const TrailOfferProduct& entry = _trail->Products[step];
        if (entry.RequirementType == RecognizedRequirementType::Free) {
            Cards[card]->ShowFree(entry.Contents.value_or(std::vector<Content>()), _initiator);
        } else if (const RecognizedProduct* product = FindStepProduct(entry.Tags)) {
            // Kept for Open, which reports the paid products on show and leaves out the free
            // steps.
            _paidOnShow.push_back(*product);
            Cards[card]->Show(*product, true, _initiator);
        } else {
            std::vector<std::string> names;
            for (const ProductTag tag : entry.Tags)
                names.emplace_back(EnumName(tag));
            Logger::ErrorBy(*this,
                            fmt::format("{} Product not found: {}", EnumName(OfferType), fmt::join(names, ", ")));
            // The card index does not move, so the next step takes this card and the trail shows
            // no gap.
            continue;
        }
        // The card and its step can drift apart: if step 3 has no product, card 0 holds step 4.
        _stepOnCard[card++] = step;
    }
    for (; card < Cards.size(); ++card)
        Cards[card]->SetEmptyCard();
}

void TreasureTrailOfferPopup::UpdateOffer(std::span<const RecognizedProduct> products) {
    _products = std::vector(products.begin(), products.end());
    IsRunning() ? RefreshSteps() : Close();
}

void TreasureTrailOfferPopup::Open(Action onOpen) {
    BaseOfferPopup::Open(onOpen);
    for (std::size_t index = 0; index < Cards.size(); ++index) {
        // The subscriptions last from Open to Close; dropping the old one first keeps a repeated
        // Open from counting a step twice. The callback holds the card's index, not its step,
        // because the step on a card changes with each refresh.
        Cards[index]->OnPurchased.Unsubscribe(*this);
        Cards[index]->OnPurchased.Subscribe(*this, [this, index](bool) { OnStepTaken(static_cast<int>(index)); });
    }
    // Has to come before the events, as it fills _paidOnShow.
    RefreshSteps();
    for (const RecognizedProduct& product : _paidOnShow)
        YebKitTrack::TrackTagEvent("iap_offer", product.ProductId(), OpenedByPlayer ? 1 : 2, 0,
                                   _initiator.AsLogString(), "");
    OpenedByPlayer = false;
}

void TreasureTrailOfferPopup::Close(Action onClose) {
    BaseOfferPopup::Close(onClose);
    for (const Ref<TrailOfferButton>& card : Cards)
        card->OnPurchased.Unsubscribe(*this);
}

// The counter moves to just past the step that was taken, so a paid step that had no card is not offered again.
void TreasureTrailOfferPopup::OnStepTaken(int card) {
    // An empty card has no step, and nothing is counted for it.
    const std::optional<int> step = _stepOnCard.at(card);
    if (!step)
        return;
    // Taking step 4 from card 0 while the counter is 3 gives max(3, 5) = 5. The max also keeps the
    // counter from going back.
    _progress->CountPurchasedProducts = std::max(_progress->CountPurchasedProducts, *step + 1);
    // Checked before any refresh, since past the last step there is nothing to lay out.
    if (IsAllProductPurchased())
        BaseOfferController->Deactivate();
    else
        RefreshSteps();
}

void TreasureTrailOfferPopup::Update() {
    if (!IsRunning())
        return;
    if (const std::optional<float> left = BaseOfferController->SecondsToGo())
        TimerText->SetText(TimeFormatter::FormatTimeFull(*left));
}

void TreasureTrailOfferShop::InitRelay() {
    _storeWindow = _container->GameManager->UIHolder->WindowsStore;
    // Needs the layout to have filled Buttons before Init.
    for (const Ref<engine::Button>& button : Buttons)
        button->OnClick.Subscribe(*this, &TreasureTrailOfferShop::ButtonOpenOffer);
    CloseWithTimer();
}

void TreasureTrailOfferShop::Open(Action onOpen) {
    BaseOfferPopup::Open(onOpen);
    OpenedByPlayer = false;
}

void TreasureTrailOfferShop::ButtonOpenOffer() {
    // The shop window closes before the offer opens. What opens is the controller's own
    // OfferPopup, not this panel.
    _storeWindow->Close();
    if (BaseOfferController)
        BaseOfferController->OfferPopup->Open();
}

void TreasureTrailOfferShop::Update() {
    if (!IsRunning())
        return;
    // The label changes only while the timer gives a remaining time; otherwise it keeps its last
    // text.
    if (const std::optional<float> left = BaseOfferController->SecondsToGo())
        TimerText->SetText(TimeFormatter::FormatTimeFull(*left));
}

} // namespace game
