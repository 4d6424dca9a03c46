/*
 * Builds and deals the level cards, switches the tray between main and event board, answers the
 * bin, and sends completed stickers flying to their targets. The drop methods share one pattern:
 * find the target, create an icon from the sticker, and pass a callback that updates the target
 * when the icon lands. Init has to come before CreateCarts and the drops, which all reach the rest
 * of the game through the container it stores. The cards in CartLevelPanels serve the dealing, the
 * hints and the sticker flights alike.
 */
#include "game/board/hud/GamePanel.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/board/cards/LevelCardView.h"
#include "game/board/hud/EventCardPanel.h"
#include "game/board/hud/TrashButtonPanel.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/Haptic.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/notices/TextNotification.h"
#include "game/common/tutorial/TutorialGameFinger.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/payout/ItemVisual.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/events/BaseEventController.h"
#include "game/events/GameEventManager.h"
#include "game/events/delivery/DeliveryEventButton.h"
#include "game/shop/offers/BaseOfferController.h"
#include "game/shop/offers/OffersManager.h"
#include "game/shop/offers/OverlayOfferButton.h"

namespace game {
namespace {

constexpr float FlightBurstRadius = 250;
/// The rest are out of view when they are dealt.
constexpr std::size_t AnimatedCards = 6;
constexpr std::size_t HintedCards = 3;

// The parameters are tested first because a card may have none, and CardToTap reads them after
// this check.
bool IsTappable(const LevelCardView& card) {
    return card.Parameters() && (card.Status() == StatusCart::Default || card.Status() == StatusCart::StickIt);
}

} // namespace

void GamePanel::Init(CoreContainer& core) {
    _coreContainer = core;
    // Must be set before CurrentTrashButton is called below, which picks the bin by this flag.
    // Only the bin in use gets a click handler.
    _enableSmallTrashButton = core.ConfigParams().GeneralSettingsSetup.EnableSmallTrashButton;
    _dividerPanel->SetActive(_enableSmallTrashButton);
    _smallTrashButtonPanel->Node().SetActive(_enableSmallTrashButton);
    _trashButtonPanel->Node().SetActive(!_enableSmallTrashButton);
    CurrentTrashButton().TrashButton->OnClick.Subscribe(*this, [this] { TrashButtonClicked(); });
}

// Cards are appended and the list is not cleared, so a second call would add a second set. The
// order of GameLevels becomes the order of dealing and of hints.
void GamePanel::CreateCarts(LevelsProvider& levelsProvider) {
    for (const Ref<LevelWrap>& wrap : levelsProvider.GameLevels) {
        LevelCardView& card = _levelCard.Instantiate(_parentCarts);
        card.Node().SetName(fmt::format("Card {}", wrap->Id.Id));
        card.Init(*_coreContainer);
        card.SetupCart(*wrap);
        CartLevelPanels.push_back(card);
    }
    RebuildLayout(_scrollRect->Content);
    UpdateSafeArea();
    for (const Ref<LevelCardView>& card : CartLevelPanels)
        card->Disable();
    // Not StartRoutine: a player who leaves the board at once must still find every card on the way back.
    Start(*this, DealCards());
}

// Cards appear 0.1 seconds apart after a start delay of 0.05, so the sixth, the last to be
// animated, comes at about 0.55 seconds. The tutorial is tried right after the first card is
// shown, so the finger has something to point at.
Routine GamePanel::DealCards() {
    co_await Seconds(0.05);
    for (std::size_t i = 0; i < CartLevelPanels.size(); ++i) {
        i < AnimatedCards ? CartLevelPanels[i]->ShowAnimatedCard() : CartLevelPanels[i]->Enable();
        if (i == 0)
            ShowFirstCardTutorial();
        co_await Seconds(0.1);
    }
}

void GamePanel::UpdateSafeArea() const {
    _safeArea->UpdateRectTransform();
}

// The default cards and the event card are never switched on together here, and the delivery
// button goes with the default ones.
void GamePanel::ShowCards(bool ofEvent) const {
    Node().SetActive(true);
    DefaultCardPanel->SetActive(!ofEvent);
    EventCardPanel->Node().SetActive(ofEvent);
    DeliveryEventButton->Holder().SetActive(!ofEvent);
}

SceneNode& GamePanel::ButtonTrashTransform() const {
    return CurrentTrashButton().TrashButton->Node();
}

// The click handler passes no argument, so a tap takes the second branch and only explains how to
// use the bin.
void GamePanel::TrashButtonClicked(bool isDragging) {
    if (isDragging) {
        Haptic::ImpactLight();
        CurrentTrashButton().PlayTrashAnimation();
    } else {
        Haptic::LightTenderImpact();
        CreateNotification("Drag sticker to remove");
    }
}

// Notices are pooled: an idle one is used again, and a new one is made only when all are showing.
// Insert returns an iterator to the new element, which stays usable even if the vector has moved
// its storage. Becoming the last sibling puts a reused notice at the bottom of the column,
// whatever its place in the pool.
void GamePanel::CreateNotification(std::string text) {
    auto idle = std::ranges::find_if(_textNotifications, [](const auto& notice) { return !notice->IsActive(); });
    if (idle == _textNotifications.end())
        idle = _textNotifications.insert(idle, _textNotification.Instantiate(_parentNotifications));
    (*idle)->Node().SetAsLastSibling();
    (*idle)->ActivateTextNotification(std::move(text));
}

// Needs the very first level with all its stickers merged, and at most one unique level completed.
// Callers can therefore try it freely, as dealing and each landing do.
void GamePanel::ShowFirstCardTutorial() const {
    const GameManager& game = *_coreContainer->GameManager;
    const Ref<LevelSceneParametres> first = game.LevelsProvider->CurrentLevel();
    if (first && first->AbsoluteLevelNumber == 0 && first->AllStickersAreMerged() &&
        game.LevelsProvider->CompletedUniqLevelsCount() <= 1)
        game.UIHolder->TutorialGameFinger->PlayTutorialCardAnimation(TutorialGameFinger::TypeTutorial::Hard, true);
}

// The event card wins when it is visible and tappable. Otherwise the first three cards are
// searched twice: first for one with all stickers used, in either tappable status, then for one
// that is still in Default. If the first card is in Default with stickers left and the second has
// used all of its own, the second is returned.
Ref<LevelCardView> GamePanel::CardToTap() const {
    if (EventCardPanel->Node().IsActiveInHierarchy() && IsTappable(*EventCardPanel->LevelCardView))
        return EventCardPanel->LevelCardView;
    if (!DefaultCardPanel->IsActiveInHierarchy())
        return nullptr;
    // A card that has dealt all its stickers comes first, since it is about to be stuck.
    for (const bool allUsed : {true, false})
        for (const Ref<LevelCardView>& card : CartLevelPanels | std::views::take(HintedCards))
            if (IsTappable(*card) && card->Parameters()->AllStickersAreUsed == allUsed &&
                (allUsed || card->Status() == StatusCart::Default))
                return card;
    return nullptr;
}

void GamePanel::CreateStickerSpriteDrop(const Sticker& sticker) {
    const auto found =
        std::ranges::find(CartLevelPanels, sticker.Id().Id, [](const auto& card) { return card->Wrap()->Id; });
    if (found == CartLevelPanels.end())
        return;
    // The card is captured by value, since the iterator may no longer be valid when the icon
    // lands. The arrival is reported before the tutorial check, which looks at the state of the
    // level.
    const auto land = [this, card = *found](ItemVisual&) {
        card->StickerArrivalCompleted();
        ShowFirstCardTutorial();
    };
    ItemVisual& icon = _coreContainer->GameManager->UIHolder->ItemVisualSpawner->CreateStickerItemVisual(sticker);
    icon.ItemDropEffectAndScale(ScreenPointOf(*found), FlightBurstRadius, {**found, land});
}

void GamePanel::CreateEventStickerSpriteDrop(const Sticker& sticker) {
    const Ref<BaseEventController> event =
        _coreContainer->GameManager->GameEventManager->GetEvent(sticker.Id().ParentEvent);
    if (!event)
        return;
    // A missing card is logged but does not stop the flight, because the target point comes from
    // the event itself. The landing then has no card to notify.
    const Ref<LevelCardView> card = event->TryGetLevelCardView();
    if (!card)
        Logger::ErrorBy(*this, "CreateEventStickerSpriteDrop");
    const auto land = [card](ItemVisual&) {
        if (card)
            card->StickerArrivalCompleted();
    };
    ItemVisual& icon = _coreContainer->GameManager->UIHolder->ItemVisualSpawner->CreateStickerItemVisual(sticker);
    const Vec2 target =
        _coreContainer->GameManager->UIHolder->ItemVisualSpawner->WorldToScreenPoint(event->CompleteStickerPosition());
    icon.ItemDropEffectAndScale(target, FlightBurstRadius, {*event, land});
}

// The icon starts at the sticker's place on the board. Whether the button is shown is asked on
// landing, as that can change during the flight.
void GamePanel::CreateKeyStickerDrop(const Sticker& sticker) {
    ItemVisualSpawner& spawner = *_coreContainer->GameManager->UIHolder->ItemVisualSpawner;
    spawner.CreateItemsVisual(ItemResourceType::KeySticker, 1, spawner.WorldToScreenPoint(sticker.Position()),
                              CollectableInitiatorType::KeyStickerCompleted,
                              {*this,
                               [this] {
                                   if (DeliveryEventButton->IsShowed())
                                       DeliveryEventButton->UpdateKey();
                               }},
                              ScreenPointOf(*DeliveryEventButton));
}

// Without a controller, a button or a visible button there is nowhere to fly to, so it returns
// before any icon is created.
void GamePanel::CreatePuzzleStickerDrop(const Sticker& sticker) {
    const Ref<BaseOfferController> puzzle = _coreContainer->GameManager->UIHolder->OffersManager->PuzzleController;
    const Ref<OverlayOfferButton> button = puzzle ? puzzle->OfferButton : nullptr;
    if (!button || !button->IsShowed)
        return;
    ItemVisual& icon = _coreContainer->GameManager->UIHolder->ItemVisualSpawner->CreateStickerItemVisual(sticker);
    icon.ItemDropEffectAndScale(ScreenPointOf(*button), FlightBurstRadius,
                                {*button, [button](ItemVisual&) { button->OnArrivalComplete(); }});
}

} // namespace game
