/*
 * Runs the shop window: it matches catalogue products to cards, hides the groups that do not
 * apply, pops the cards in and scrolls to the group asked for. The layout must have filled the
 * references before Init, which gathers all cards into `_cards`. Show then starts Showing, which
 * fills the cards, opens the window, rebuilds the layout and only then measures where to scroll.
 * Matching works on a copy of `_cards` that shrinks as cards are used or ruled out.
 */
#include "game/shop/window/StoreWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/board/boosters/BoostersManager.h"
#include "game/collections/CollectionController.h"
#include "game/common/hud/TopHeaderPanel.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/kit/Theme.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/GameState.h"
#include "game/core/screens/MetaScene.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/shop/catalogue/PurchaseService.h"
#include "game/shop/offers/BaseOfferController.h"
#include "game/shop/offers/BaseOfferPopup.h"
#include "game/shop/offers/OffersManager.h"
#include "game/shop/window/ShopCards.h"
#include "game/shop/window/ShopPacks.h"

namespace game {
namespace {

constexpr float PopInStartSeconds = 0.03f;
constexpr float PopInStepSeconds = 0.065f;
constexpr float ScrollSeconds = 0.5f;
constexpr float ScrollDelaySeconds = 0.25f;
/// Room above a group's heading when the list scrolls to it.
constexpr float HeadingMargin = 24;

// Hiding alone would not be enough: a card left in `available` could still be given to a product
// and shown again.
void Hide(const Ref<BaseShopCard>& card, std::vector<Ref<BaseShopCard>>& available) {
    card->Hide();
    std::erase(available, card);
}

void HideAll(const std::vector<Ref<BaseShopCard>>& cards, std::vector<Ref<BaseShopCard>>& available) {
    for (const Ref<BaseShopCard>& card : cards)
        Hide(card, available);
}

// For use once matching is over, when no list of free cards has to be kept in step.
void HideAll(const std::vector<Ref<BaseShopCard>>& cards) {
    for (const Ref<BaseShopCard>& card : cards)
        card->Hide();
}

} // namespace

void StoreWindow::Init(CoreContainer& core) {
    InitOverlayWindow();
    _core = core;
    _shopLuckyPack->Init(core);
    _shopNoAdsPack->Init(core);
    const OffersManager& offers = *core.GameManager->UIHolder->OffersManager;
    for (const Ref<BaseOfferPopup>& panel : _offerPopups)
        panel->Init(core, offers.GetOverlayOfferController(panel->OfferType));
    for (const auto* group : {&_hardCards, &_energyCards})
        _cards.insert(_cards.end(), group->begin(), group->end());
    _cards.push_back(_freePowerBoosterCard);
    for (const auto* group : {&_boostersCards, &_packBoostersCards, &_freeBoostersCards, &_dailyCards})
        _cards.insert(_cards.end(), group->begin(), group->end());
    _cards.push_back(_puzzleCard);
    _cards.insert(_cards.end(), _albumPackCards.begin(), _albumPackCards.end());
    for (const Ref<BaseShopCard>& card : _cards)
        card->Init(core);
    // Measured once as the base height. UpdateProducts adds the cards' offsets to this value and
    // not to the current height, so they do not pile up from one showing to the next.
    _defaultContentHeight = RectOf(_contentTransform).LocalRect().Size().y;
}

void StoreWindow::Show(Anchor anchor, std::optional<CollectableInitiatorId> showerName, int openedByPlayer) {
    _albumSplitter->SetActive(AreCollectionsActive());
    // Keeps the cards from flashing at full size before their pop. PopIn has to bring each of them
    // back to 1.
    for (const Ref<ClipPlayer>& panel : _showingAnimationPanels)
        panel->Node().SetLocalScale(Vec3(0));
    // With 0 passed in, Anchor::Start gives 1 and any other anchor gives 2; a 1 or 2 from the
    // caller is kept.
    if (openedByPlayer != 1 && openedByPlayer != 2)
        openedByPlayer = anchor == Anchor::Start ? 1 : 2;
    _initiator = showerName.value_or(CollectableInitiatorType::IAP);
    Start(*this, Showing(anchor, _initiator, openedByPlayer));
}

// The catalogue is asked before it is ready only by a player who is quicker than the store: the shop then stays shut.
Routine StoreWindow::Showing(Anchor anchor, CollectableInitiatorId initiator, int openedByPlayer) {
    if (!_core->PurchaseService->AreNativeProductsInitialized())
        co_return;
    UpdateProducts(true, openedByPlayer);
    Open();
    StartRoutine(PopIn());
    // The order matters: ScrollToAnchor measures the headings as soon as it is called, not after
    // its delay, so the layout must be up to date and the list at its top before that.
    UpdateScrollRect();
    _scrollRect->SetNormalizedPosition(1, 1);
    ScrollToAnchor(anchor, ScrollSeconds, ScrollDelaySeconds);
    YebKitTrack::TrackEvent("rewarded_offer", "ad_rewarded_gems");
    YebKitTrack::TrackEvent("shop", openedByPlayer, initiator.AsLogString(), "");
}

void StoreWindow::UpdateProducts(bool, int openedByPlayer) {
    _shopLuckyPack->UpdateState(openedByPlayer);
    _shopNoAdsPack->UpdateState(openedByPlayer);
    _shopLuckyPack->Open();
    _shopNoAdsPack->Open();

    // A copy, since matching uses the list up while `_cards` has to stay whole.
    std::vector<Ref<BaseShopCard>> available = _cards;
    HideUnavailable(available);
    for (const RecognizedProduct& product : _core->PurchaseService->AllRecognizedProducts()) {
        // Products come in catalogue order and cards in layout order, so the third Hard product
        // gets the third gem card. With six gem cards, a seventh finds none and is skipped.
        const Ref<BaseShopCard> card = RecognizeCard(product, available);
        if (!card)
            continue;
        card->Show(product, false, _initiator);
        std::erase(available, card);
        YebKitTrack::TrackTagEvent("iap_offer", product.ProductId(), openedByPlayer, 0, _initiator.AsLogString(), "");
    }
    for (const Ref<BaseShopCard>& card : available)
        card->Hide();
    // These run after the matching, so they also hide cards that a product has just shown.
    HideForDisabledBoosters();
    HideInactiveGroups();

    for (const Ref<BaseOfferPopup>& panel : _offerPopups) {
        // A popup without a controller counts as not running and is closed.
        panel->BaseOfferController && panel->BaseOfferController->InProgress() ? panel->Open() : panel->Close();
        panel->UpdateOffer(_core->PurchaseService->AllRecognizedProducts());
    }
    // With a base of 3000 and two cards that report 40 each, the content becomes 3080 high.
    float height = _defaultContentHeight;
    for (const Ref<BaseShopCard>& card : _cards)
        height += card->CurrentHeightOffset();
    RectOf(_contentTransform).SetSize({RectOf(_contentTransform).LocalRect().Size().x, height});
}

void StoreWindow::HideUnavailable(std::vector<Ref<BaseShopCard>>& available) const {
    // Covers index 1 and 2, the dynamic cards of the daily grid; the first daily card stays. The
    // minimum keeps the loop in range when there are fewer cards.
    if (!IsFarmUnlocked())
        for (std::size_t index = 1; index < std::min<std::size_t>(_dailyCards.size(), 3); ++index)
            Hide(_dailyCards[index], available);
    if (!AreCollectionsActive())
        HideAll(_albumPackCards, available);
    if (!IsPuzzleOfferRunning())
        Hide(_puzzleCard, available);
    // Must follow the same switch as RecognizeCard: the set removed here is the one that products
    // are not matched to there.
    if (IsEnableBoostersPack()) {
        HideAll(_boostersCards, available);
        Hide(_freePowerBoosterCard, available);
    } else {
        HideAll(_freeBoostersCards, available);
        HideAll(_packBoostersCards, available);
    }
}

void StoreWindow::HideForDisabledBoosters() const {
    if (_core->GameManager->BoostersManager->PowerBoosterController->IsEnableBooster())
        return;
    HideAll(_boostersCards);
    HideAll(_packBoostersCards);
    HideAll(_freeBoostersCards);
    _freePowerBoosterCard->Hide();
    _boosterDivider->SetActive(false);
}

void StoreWindow::HideInactiveGroups() const {
    if (!IsPuzzleOfferRunning())
        _puzzleCard->Hide();
    if (!AreCollectionsActive())
        HideAll(_albumPackCards);
}

Ref<BaseShopCard> StoreWindow::RecognizeCard(const RecognizedProduct& product,
                                             const std::vector<Ref<BaseShopCard>>& availableCards) const {
    // Takes the first card of the group that is still free, or null when all are used or ruled
    // out.
    const auto firstOf = [&](const std::vector<Ref<BaseShopCard>>& group) -> Ref<BaseShopCard> {
        for (const Ref<BaseShopCard>& card : group)
            if (std::ranges::find(availableCards, card) != availableCards.end())
                return card;
        return nullptr;
    };
    const bool packs = IsEnableBoostersPack();
    switch (product.ContentType) {
    case RecognizedContentType::Energy: return firstOf(_energyCards);
    case RecognizedContentType::Hard: return firstOf(_hardCards);
    case RecognizedContentType::FreeAdsHard:
    case RecognizedContentType::FreeAdsSoft:
    case RecognizedContentType::FreeAdsWater: return firstOf(_dailyCards);
    case RecognizedContentType::PowerBoosters: return packs ? nullptr : firstOf(_boostersCards);
    case RecognizedContentType::BoostersPack: return packs ? firstOf(_packBoostersCards) : nullptr;
    case RecognizedContentType::FreeBoosters:
        // The single card is wrapped in a list so that it goes through the same check for being
        // free.
        return packs ? firstOf(_freeBoostersCards) : firstOf({_freePowerBoosterCard});
    // Returned without that check, so it can be shown even after HideUnavailable ruled it out;
    // HideInactiveGroups hides it again.
    case RecognizedContentType::FreeAdsPuzzle: return _puzzleCard;
    case RecognizedContentType::AlbumGoldPack: return firstOf(_albumPackCards);
    default: return nullptr;
    }
}

// Packs need both boosters enabled; with either one off, the shop falls back to the single booster
// cards.
bool StoreWindow::IsEnableBoostersPack() const {
    const BoostersSetup& boosters = _core->ConfigParams().BoostersSetup;
    return boosters.PowerBoosterSetup.EnableBooster && boosters.AutoMergeBoosterSetup.EnableBooster;
}

bool StoreWindow::IsPuzzleOfferRunning() const {
    const Ref<BaseOfferController> puzzle = _core->GameManager->UIHolder->OffersManager->PuzzleController;
    // The order of the tests guards the access: first the controller, then its parameters, are
    // checked before use.
    return puzzle && puzzle->InProgress() && puzzle->DefaultOfferParams && puzzle->DefaultOfferParams->Active;
}

bool StoreWindow::AreCollectionsActive() const {
    return _core->GameManager->CollectionController->Active();
}

bool StoreWindow::IsFarmUnlocked() const {
    return _core->GameManager->MetaManager->FarmController->IsFarmUnlocked;
}

Routine StoreWindow::PopIn() {
    co_await Seconds(PopInStartSeconds);
    for (const Ref<ClipPlayer>& panel : _showingAnimationPanels) {
        // A hidden card gets its scale back directly, or it would still be at zero if it were
        // shown later. It also takes up a step of the delay: the tenth entry starts after about
        // 0.03 + 9 * 0.065 = 0.615 seconds, whatever came before it.
        if (panel->Node().IsActiveInHierarchy())
            panel->Play(ShowingClip);
        else
            panel->Node().SetLocalScale(Vec3(1));
        co_await Seconds(PopInStepSeconds);
    }
}

void StoreWindow::ScrollToAnchor(Anchor anchor, float duration, float delay) {
    if (anchor == Anchor::NotScroll)
        return;
    const auto entry = std::ranges::find(_anchorScrollAmounts, anchor, &AnchorScrollAmount::Anchor);
    if (entry == _anchorScrollAmounts.end()) {
        Logger::Exception(std::runtime_error(fmt::format("Wrong anchor {}", EnumName(anchor))));
        return;
    }
    // The stored position is the fallback for a group that is hidden or has no node.
    float goal = entry->NormalizedScroll;
    if (entry->Group && entry->Group->IsActiveInHierarchy()) {
        // Moves the content by what lies between the heading's top and the view's, less a margin.
        const ScrollView& view = *_scrollRect;
        // The heading is brought into the view's own space, so that it can be compared with the
        // view's top edge.
        const float headingTop = view.Node().ToLocal(RectOf(entry->Group).WorldPoint(engine::Anchor::Top)).y;
        const float rise = RectOf(view).LocalRect().Max.y - HeadingMargin - headingTop;
        const float travel = RectOf(_contentTransform).LocalRect().Size().y - RectOf(view).LocalRect().Size().y;
        // Position 1 is the top and 0 the bottom. With content of 3000 in a view of 1000 the
        // travel is 2000; a heading that has to rise by 800 from the top gives 1 - 800 / 2000 =
        // 0.6. Content that fits the view has no travel, so it stays at 1 and the division is
        // avoided.
        goal = travel > 0 ? std::clamp(view.NormalizedPosition().y - rise / travel, 0.0f, 1.0f) : 1.0f;
    }
    // An earlier tween or leftover movement would pull the list against the new scroll.
    _scrolling.Kill();
    _scrollRect->StopMovement();
    // The callback runs long after this function returns, so it holds its own reference.
    const Ref<ScrollView> view = _scrollRect;
    _scrolling = Tween::Value(*this, _scrollRect->NormalizedPosition().y, goal, duration,
                              [view](float share) { view->SetNormalizedPosition(1, share); })
                     .Ease(Ease::InOutQuad)
                     .Delay(delay);
}

void StoreWindow::UpdateScrollRect() const {
    // Settles what is already pending, then marks the whole content and rebuilds at once, so that
    // callers can measure positions straight away.
    RebuildPendingLayouts();
    MarkForLayout(RectOf(_rebuildableLayout));
    RebuildPendingLayouts();
}

void StoreWindow::Open(Action onOpen) {
    OverlayWindow::Open(onOpen);
    _core->GameManager->UIHolder->TopHeaderPanel->OpenSmallState();
}

void StoreWindow::Close(Action onClose) {
    OverlayWindow::Close(onClose);
    TopHeaderPanel& header = *_core->GameManager->UIHolder->TopHeaderPanel;
    // The header returns to the state that suits the screen under the shop: the farm's for the
    // meta scene, the default for the others.
    if (_core->GameManager->GetCurrentState().As<MetaScene>())
        header.OpenFarmState();
    else
        header.OpenDefaultState();
    // Cards are filled afresh by UpdateProducts at the next showing, so nothing has to be kept
    // here.
    HideAll(_cards);
}

void StoreWindow::Update() {
    if (Input::KeyDown("Escape"))
        Close();
}

} // namespace game
