/*
 * Runs three collection windows: a tutorial whose stages fade in, an exchange of stars for a pack,
 * and an offer that scatters a pack's stickers over the screen. The exchange follows the star
 * count through an event and hands the rolled pack to the game manager. The offer receives a pack
 * already rolled, shows it on a button press and cannot be closed normally until its stickers are
 * out. For that it stays in the Closing state, which its own Close refuses, and moves to Opened at
 * the end of the reveal.
 */
#include "game/collections/popups/CollectionPopups.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collections/CollectionController.h"
#include "game/collections/album/CollectionSticker.h"
#include "game/collections/popups/RecyclingPopup.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/core/logging/Logger.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

// Shortest time after opening before Close can work, whatever the pop-up state.
constexpr double ClosingBlockSeconds = 0.4;
constexpr double OpenAnimationSeconds = 0.78;
constexpr float SpreadRadius = 350;
constexpr float SpreadJitter = 50;
constexpr float IconScale = 1.5f;
constexpr double IconStagger = 0.05;
constexpr double AfterLastSeconds = 0.6;

} // namespace

// The tutorial.

void CollectionTutorialPopup::Open(Action onOpen) {
    OverlayWindow::Open(onOpen);
    // All stages are cleared before the first fade, so later ones do not stand visible while they
    // wait their turn.
    for (const Ref<CanvasGroup>& stage : _stages)
        stage->SetAlpha(0);
    Sequence steps(*this);
    // Appended, so the fades follow one another and each takes _showDelay: the third stage starts
    // after two of them.
    for (const Ref<CanvasGroup>& stage : _stages)
        steps.Append(Tween::Fade(*stage, 1.0f, _showDelay));
}

// Recycling.

void RecyclingPopup::Init(CoreContainer& core) {
    InitOverlayWindow();
    _gameManager = core.GameManager;
    _uiHolder = core.GameManager->UIHolder;
    _packSceneView = core.GameManager->PackSceneView;
    _resource = (*core.GameManager->ItemResourceManager)[ItemResourceType::CollectionStars];
    _collectionController = core.GameManager->CollectionController;
    _resource->OnVisualCountChanged.Subscribe(*this, &RecyclingPopup::UpdateCount);
    _button->OnClick.Subscribe(*this, &RecyclingPopup::Purchase);
    _price->SetText(std::to_string(_collectionController->GetRecyclePrice()));
    // The event reports changes, so the first value has to be set by hand.
    UpdateCount(_resource->ActualCount());
}

// Having exactly the price is enough: at a price of 10, a count of 10 enables the button and 9
// dims it.
void RecyclingPopup::UpdateCount(int count) {
    _actualCount->SetText(std::to_string(count));
    const bool enough = count >= _collectionController->GetRecyclePrice();
    _button->SetInteractable(enough);
    _group->SetAlpha(enough ? 1.0f : DisabledAlpha);
}

void RecyclingPopup::Open(Action onOpen) {
    OverlayWindow::Open(onOpen);
    // Count and price are read again, so a reopened window does not rely on what Init saw.
    UpdateCount(_resource->ActualCount());
    _price->SetText(std::to_string(_collectionController->GetRecyclePrice()));
}

// The stars are spent only once the pack has been rolled, so a failing roll costs nothing.
void RecyclingPopup::Purchase() {
    // Read once, so that the check and the charge use the same price.
    const int price = _collectionController->GetRecyclePrice();
    // The button follows the visual count, which need not match the actual one, so the balance is
    // checked again here.
    if (_resource->ActualCount() < price)
        return;
    std::optional<PackOpenResult> result;
    try {
        result = _collectionController->OpenPackAndApply(PackId::Gold, false, false);
    } catch (const std::exception& failure) {
        Logger::ExceptionOccuredBy(failure, *this, "recycling stars");
        // Leaves before the charge, with the window still open and the stars untouched.
        return;
    }
    _resource->AddTotalAmount(-price, _collectableInitiatorId);
    _gameManager->OpenPack(*result, true);
    YebKitTrack::TrackAlbumPackOpen(*result, "RecyclingPopup");
}

// The pack offer.

void OpenCollectionPackPopup::Init(CoreContainer& core) {
    _gameManager = core.GameManager;
    _itemVisualSpawner = core.GameManager->UIHolder->ItemVisualSpawner;
    InitOverlayWindow();
    for (const Ref<Button>& close : CloseButtons)
        close->Node().SetActive(false);
    _freeButton->Node().SetActive(true);
    _freeButton->OnClick.Subscribe(*this, &OpenCollectionPackPopup::ClickFreeButton);
}

// Fills the window for one pack and opens it. A pack offered while the window is open or opening
// is dropped, not queued.
void OpenCollectionPackPopup::OpenPackPopup(const PackOpenResult& result) {
    if (OpenedOrOpening(GetPopUpState()))
        return;
    for (const Ref<Button>& close : CloseButtons)
        close->Node().SetActive(false);
    _freeButton->Node().SetActive(true);
    _countStickersText->Node().SetActive(true);
    // Kept for the button press: OpenReward takes the stickers from here.
    _packOpenResult = result;
    Claimed = false;
    _packIcon->SetSprite(_gameManager->IconAssetsService->GetFrontPackSprite(result.PackId));
    _countStickersText->SetText(fmt::format("Open {0} and get <color=#5DDAFF>+{1}</color> collection stickers!",
                                            result.PackId, result.DroppedStickers.size()));
    Open();
}

// Puts two locks on Close: a flag that lifts after 0.4 seconds, and the Closing state, which lasts
// until OpenReward sets Opened. Setting the state comes after the base Open, so that the base
// cannot overwrite it.
void OpenCollectionPackPopup::Open(Action onOpen) {
    OverlayWindow::Open(onOpen);
    Claimed = false;
    Start(*this, DelayDisableClosing());
    // Closing waits until the stickers have been shown.
    SetPopUpState(PopUpState::Closing);
}

Routine OpenCollectionPackPopup::DelayDisableClosing() {
    _isDisableClosing = true;
    co_await Seconds(ClosingBlockSeconds);
    _isDisableClosing = false;
}

// Without a pack the press does nothing, as OpenReward reads the result without checking it.
void OpenCollectionPackPopup::ClickFreeButton() {
    if (_packOpenResult)
        Start(*this, OpenReward());
}

// Spaces the points evenly on a circle and then jitters them: of four, number 1 is aimed at (0,
// 350) from the centre, give or take 50 on each axis. The division by count happens inside the
// loop, so zero gives an empty list.
std::vector<Vec2> OpenCollectionPackPopup::GetSpreadPointsAround(Vec2 centre, size_t count) const {
    std::vector<Vec2> points;
    for (size_t i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(count);
        points.push_back(
            centre + Vec2(std::cos(angle), std::sin(angle)) * SpreadRadius +
            Vec2(Chance().Range(-SpreadJitter, SpreadJitter), Chance().Range(-SpreadJitter, SpreadJitter)));
    }
    // Without the shuffle the stickers would land one after another round the circle.
    Chance().Shuffle(points);
    return points;
}

Routine OpenCollectionPackPopup::OpenReward() {
    // Hidden before the first wait, so a second press cannot start another reveal.
    _freeButton->Node().SetActive(false);
    _panelAnimations->Play(AnimationOpenGetMoreStickers);
    co_await Seconds(OpenAnimationSeconds);
    // Measured after the panel animation, so the icons start from where the holder ends up.
    const Vec2 holder = ScreenPointOf(*_stickerHolderTransform);
    const std::vector<StickerDropEntry>& dropped = _packOpenResult->DroppedStickers;
    const std::vector<Vec2> points = GetSpreadPointsAround(holder, dropped.size());
    // Forgets the icons of an earlier pack, which Close would otherwise visit again.
    _visuals.clear();
    for (size_t i = 0; i < dropped.size(); ++i) {
        const StickerDropEntry& entry = dropped[i];
        ItemVisual& icon = _itemVisualSpawner->CreateCollectionStickerItemVisual(entry.Sticker, holder, IconScale,
                                                                                 entry.Sticker.Rarity, entry.IsNew);
        _visuals.push_back(icon);
        // A new sticker gives no stars here. For a duplicate they fly from the landed icon back to
        // the holder.
        const int stars = entry.IsNew ? 0 : entry.StarsGained;
        icon.ItemDropEffectAndScale4(points[i],
                                     {*this, [this, stars](ItemVisual& landed) {
                                          if (stars <= 0)
                                              return;
                                          _itemVisualSpawner->MoveItemVisuals(ItemResourceType::CollectionStars, stars,
                                                                              ScreenPointOf(landed.Node()),
                                                                              ScreenPointOf(*_stickerHolderTransform));
                                      }});
        co_await Seconds(IconStagger);
    }
    co_await Seconds(AfterLastSeconds);
    for (const Ref<Button>& close : CloseButtons)
        close->Node().SetActive(true);
    // Lifts the second lock on Close.
    SetPopUpState(PopUpState::Opened);
}

void OpenCollectionPackPopup::Close(Action onClose) {
    if (_isDisableClosing || GetPopUpState() == PopUpState::Closing)
        return;
    const Vec2 holder = ScreenPointOf(*_stickerHolderTransform);
    // Icons that are still active fly back to the holder; the others are left alone.
    for (const Ref<ItemVisual>& icon : _visuals)
        if (icon && icon->IsActive())
            icon->ItemDropEffectAndScale5(holder, {});
    OverlayWindow::Close(onClose);
    Claimed = true;
    SetPopUpState(PopUpState::Closed);
}

// Passes by both locks and the flight of the icons, but still sets Claimed, so code waiting on it
// is not held up.
void OpenCollectionPackPopup::ForceClose() {
    OverlayWindow::ForceClose();
    Claimed = true;
}

} // namespace game
