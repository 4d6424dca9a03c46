/*
 * Plays a pack opening as a chain of coroutine steps over one list of stickers. Show hides the
 * surrounding screens, places the stickers unseen at a start point and starts the show routine.
 * After that each accepted tap runs the next step, until the sweep ends in Hide, which puts the
 * screens back. The current state decides which taps count, and the reward index says which
 * sticker is in front. Sticker nodes are pooled and go back to the pool on every reset. A free
 * pack runs the same path again without leaving the scene, so the remembered outside must survive
 * between the two.
 */
#include "game/collections/packscene/PackSceneView.h"

#include <cmath>
#include <numbers>

#include "engine/base/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/board/effects/MergeParticleGraphic.h"
#include "game/board/geometry/BordersController.h"
#include "game/collections/CollectionController.h"
#include "game/collections/album/CollectionSticker.h"
#include "game/collections/catalog/CatalogView.h"
#include "game/collections/packscene/OpenPackSceneUI.h"
#include "game/collections/packscene/PackModel.h"
#include "game/collections/popups/RecyclingPopup.h"
#include "game/common/hud/TopHeaderPanel.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/kit/Ui.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/shop/window/StoreWindow.h"

namespace game {
namespace {

// Saved stages below 6 still count as the tutorial; 6 itself does not.
constexpr int TutorialEndStage = 6;
constexpr float BurstPopScale = 1.05f;
constexpr float BurstPopUp = 0.12f;
constexpr float BurstPopDown = 0.2f;
// Counted from the landing, not from the start of the step: after a 0.35 second flight the burst
// begins at 0.85.
constexpr float BurstDelay = 0.5f;
constexpr float StarsAfterBurst = 0.1f;
constexpr float StarsDropRadius = 100;
// Start offset per list index: sticker 4 leaves at 0.12 seconds and is gone at 0.42.
constexpr float SweepStagger = 0.03f;
constexpr float SweepSeconds = 0.3f;
// Serves both as the delay before the shrink and as its length, so it has to stay half of
// SweepSeconds for shrink and move to end together.
constexpr float SweepShrinkSeconds = 0.15f;
constexpr float SweepTurn = 90;
constexpr const char* FreePackSource = "RvPack";

/// A window is brought back only while it is still open: one closed meanwhile stays away.
bool IsOpen(const Ref<OverlayWindow>& window) {
    // RestoreOutside cannot reuse this test, because PrepareScene has switched the nodes off by
    // then and the active check would fail for each window.
    return window && window->Node().IsActiveSelf() && OpenedOrOpening(window->GetPopUpState());
}

} // namespace

void PackSceneView::Init(CoreContainer& core) {
    _core = core;
    _gameManager = core.GameManager;
    _uiHolder = _gameManager->UIHolder;
    _collectionController = _gameManager->CollectionController;
    _iconAssetsService = _gameManager->IconAssetsService;
    _currentState = OpeningState::PreShow;
    _packUI->Init(*this, core);
    // Taken while the scale is still the laid-out one; PopRays later sets it to zero and grows
    // back to this value.
    if (_rays)
        _raysInitialScale = _rays->LocalScale();
    // A repeated Init gives stickers still on show back to the pool instead of losing track of
    // them.
    for (const Ref<CollectionSticker>& sticker : _collectionStickers)
        if (sticker)
            ReturnToPool(*sticker);
    _collectionStickers.clear();
    if (_rays)
        _rays->SetActive(false);
}

bool PackSceneView::IsTutorial() const {
    // Before Init there is no core, and the answer is false.
    return _core && _core->Save().CollectionsProperties.CollectionTutorialStage < TutorialEndStage;
}

// The free pack goes through ShowInternal directly, so the button flag chosen here for the first
// pack is left as it was.
void PackSceneView::Show(const PackOpenResult& packOpenResult, bool hideRvButton) {
    ShowInternal(packOpenResult, true, true);
    _packUI->_isRVButtonEnabled = !hideRvButton;
}

// Common entry for a pack handed to Show and for the free one. The free pack passes false for
// cacheExternalUiState because the outside is already hidden by then: reading it again would
// remember everything as off, and Hide would bring nothing back.
void PackSceneView::ShowInternal(const PackOpenResult& result, bool stopShowRoutine, bool cacheExternalUiState) {
    Claimed = false;
    // A former show still waiting would otherwise set IdleClosed in the middle of the new one.
    if (stopShowRoutine)
        _showRoutine.Stop();
    _packAnimator->SetPictures(_iconAssetsService->GetFrontPackSprite(result.PackId),
                               _iconAssetsService->GetBackPackSprite(result.PackId));
    PrepareScene(cacheExternalUiState);
    // Stored before PrepareStickers, which reads the drops from this member and not from the
    // argument.
    _packOpenResult = result;
    PrepareStickers();
    _showRoutine = Start(*this, ShowRoutine());
}

void PackSceneView::PrepareScene(bool cacheExternalUiState) {
    Node().SetActive(true);
    _uiHolder->ItemsPopupManager->DragPopupsClose();
    const Ref<SceneNode> borders = _gameManager->BordersController->Node();
    const Ref<SceneNode> header = _uiHolder->TopHeaderPanel->Node();
    PopupManager& popups = *_uiHolder->PopupManager;
    // Read before the lines below switch things off; afterwards all of these would read as hidden.
    if (cacheExternalUiState) {
        _cachedBordersEnabled = borders->IsActiveSelf();
        _cachedTopHeaderEnabled = header->IsActiveSelf();
        // The side buttons themselves, which the books hide while the header stays.
        _cachedOtherButtonsEnabled = _uiHolder->OtherPanels.empty() ? _uiHolder->IsOtherButtonActive()
                                                                    : _uiHolder->OtherPanels.front()->IsActiveSelf();
        _cachedMenuPanelEnabled = IsOpen(popups.CatalogView);
        _cachedPopupPackEnabled = IsOpen(popups.RecyclingPopup);
        _cachedStoreEnabled = IsOpen(_uiHolder->WindowsStore);
    }
    borders->SetActive(false);
    header->SetActive(false);
    _uiHolder->SetActiveOtherButtons(false);
    // Only the node is switched off and Close is not called, so RestoreOutside can still go by the
    // window's own pop-up state.
    if (popups.CatalogView)
        popups.CatalogView->Node().SetActive(false);
    if (popups.RecyclingPopup)
        popups.RecyclingPopup->Node().SetActive(false);
    if (_uiHolder->WindowsStore)
        _uiHolder->WindowsStore->Node().SetActive(false);
    ResetRays();
}

// Undoes PrepareScene from the cached flags. Borders, header and side buttons simply return to
// their old value, while a window needs its flag and an open state together. The flag alone could
// show a closed window; the state alone could force into view one that was already hidden before
// the pack.
void PackSceneView::RestoreOutside() {
    _gameManager->BordersController->Node().SetActive(_cachedBordersEnabled);
    _uiHolder->TopHeaderPanel->Node().SetActive(_cachedTopHeaderEnabled);
    _uiHolder->SetActiveOtherButtons(_cachedOtherButtonsEnabled);
    PopupManager& popups = *_uiHolder->PopupManager;
    if (popups.CatalogView)
        popups.CatalogView->Node().SetActive(_cachedMenuPanelEnabled &&
                                             OpenedOrOpening(popups.CatalogView->GetPopUpState()));
    if (popups.RecyclingPopup)
        popups.RecyclingPopup->Node().SetActive(_cachedPopupPackEnabled &&
                                                OpenedOrOpening(popups.RecyclingPopup->GetPopUpState()));
    if (const Ref<StoreWindow> store = _uiHolder->WindowsStore)
        store->Node().SetActive(_cachedStoreEnabled && OpenedOrOpening(store->GetPopUpState()));
}

// Stickers.

void PackSceneView::ReturnToPool(CollectionSticker& sticker) {
    // Done first, since a placement tween left running would go on moving the sticker after it is
    // pooled.
    Tween::KillPlacement(sticker.Node());
    sticker.IndexPanel->SetActive(false);
    sticker.RarityPanel->SetActive(false);
    sticker.Node().SetActive(false);
    sticker.Node().SetParent(_stickersRoot, Keep::Local);
    sticker.Node().SetLocalPosition(Vec3(0)).SetLocalEuler(_slotStickerLocalEuler).SetLocalScale(0.0f);
    // The callers clear _collectionStickers right after their loop; a sticker left in that list
    // would be returned again and sit in the pool twice.
    _stickerPool.push_back(sticker);
}

// Gives the same resting pose as the pool, but under the start point and without touching running
// tweens. The zero scale lets the first flight grow the sticker from nothing.
void PackSceneView::PutAtStart(CollectionSticker& sticker) {
    sticker.Node().SetParent(_initialRewardPosition, Keep::Local);
    sticker.Node().SetLocalPosition(Vec3(0)).SetLocalEuler(_slotStickerLocalEuler).SetLocalScale(0.0f);
    sticker.IndexPanel->SetActive(false);
    sticker.RarityPanel->SetActive(false);
    sticker.Node().SetActive(false);
}

// Takes the sticker returned last. Entries whose object is gone are dropped on the way, and a new
// sticker is built only once the pool runs dry. A pooled one still carries its former content, so
// PrepareStickers runs Init on it.
CollectionSticker& PackSceneView::TakeSticker() {
    while (!_stickerPool.empty()) {
        const Ref<CollectionSticker> sticker = _stickerPool.back();
        _stickerPool.pop_back();
        if (sticker)
            return *sticker;
    }
    return Ui(*_stickersRoot).Place<CollectionSticker>();
}

// Gives an empty Ref past the end, so the steps can ask for the next one or two stickers even at
// the end of the pack.
Ref<CollectionSticker> PackSceneView::StickerAt(size_t index) const {
    return index < _collectionStickers.size() ? _collectionStickers[index] : Ref<CollectionSticker>();
}

// Spaces the points evenly round a circle and shifts each by up to the jitter on both axes. Four
// stickers stand 90 degrees apart: with radius 300 and jitter 40 the first has x from 260 to 340
// and y from -40 to 40. A count of zero returns an empty list.
std::vector<Vec3> PackSceneView::SpreadPoints(size_t count) const {
    std::vector<Vec3> points;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(count);
    for (size_t i = 0; i < count; ++i) {
        const float angle = step * static_cast<float>(i);
        points.emplace_back(
            std::cos(angle) * _finishSpreadRadius + Chance().Range(-_finishSpreadJitter, _finishSpreadJitter),
            std::sin(angle) * _finishSpreadRadius + Chance().Range(-_finishSpreadJitter, _finishSpreadJitter), 0);
    }
    return points;
}

// Picks a finish place by order of arrival. The third arrival, number 2, gets place 2 at depth
// -0.002. The place is clamped to the last point but the depth is not, so a surplus arrival would
// share a place and still have its own depth.
Vec3 PackSceneView::FinishOffset(int arrival) const {
    const float depth = -FinishDepthStep * static_cast<float>(arrival);
    if (_finishLocalPoints.empty())
        return {0, 0, depth};
    const Vec3 point = _finishLocalPoints[static_cast<size_t>(
        std::clamp(arrival, 0, static_cast<int>(_finishLocalPoints.size()) - 1))];
    return {point.x, point.y, depth};
}

// Rebuilds the per-pack lists from _packOpenResult, which must be set by now. Stickers of an
// earlier pack go back to the pool first, so they can be reused at once.
void PackSceneView::PrepareStickers() {
    for (const Ref<CollectionSticker>& sticker : _collectionStickers)
        if (sticker)
            ReturnToPool(*sticker);
    _collectionStickers.clear();
    _rewardIndex = 0;
    _finishPlacedCount = 0;
    const std::vector<StickerDropEntry>& dropped = _packOpenResult->DroppedStickers;
    _destroyedByIndex.assign(dropped.size(), false);
    _finishLocalPoints.clear();
    if (!dropped.empty()) {
        _finishLocalPoints = SpreadPoints(dropped.size());
        // Shuffled so that arrivals do not simply walk round the circle. The counter is unsigned:
        // size() - 1 would wrap on an empty list, which the check above rules out, and a single
        // point skips the loop.
        for (size_t i = _finishLocalPoints.size() - 1; i >= 1; --i)
            std::swap(_finishLocalPoints[i],
                      _finishLocalPoints[static_cast<size_t>(Chance().Range(0, static_cast<int>(i) + 1))]);
    }
    // One sticker per drop and in the same order, so that a single index serves the stickers, the
    // drops and the burst marks.
    for (const StickerDropEntry& entry : dropped) {
        CollectionSticker& sticker = TakeSticker();
        sticker.Init(*_core, *_collectionController, entry.Sticker);
        sticker.SetUnlocked(false);
        PutAtStart(sticker);
        // Comes after PutAtStart, which switches the rarity panel off.
        sticker.SetRarityPanel(true, entry.IsNew);
        _collectionStickers.push_back(sticker);
    }
}

// Rays.

void PackSceneView::ResetRays() {
    if (!_rays)
        return;
    Tween::KillPlacement(*_rays);
    // A pop that was cut short leaves the rays partly grown, so the remembered scale is put back.
    if (_raysInitialScale != Vec3(0))
        _rays->SetLocalScale(_raysInitialScale);
    _rays->SetActive(false);
}

void PackSceneView::PopRays() {
    if (!_rays)
        return;
    _rays->SetLocalScale(0.0f).SetActive(true);
    const float to = _raysInitialScale.x != 0 ? _raysInitialScale.x : _rays->LocalScale().x;
    Tween::Scale(*_rays, to, RaysPopDuration).Ease(Ease::OutBack).Unscaled(_useUnscaledTime);
}

// The steps.

Routine PackSceneView::ShowRoutine() {
    _currentState = OpeningState::Showing;
    _packAnimator->SetTrigger(PackModel::ShowTrigger);
    if (_showDuration - RaysPopDelay > 0)
        co_await Seconds(_showDuration - RaysPopDelay);
    PopRays();
    co_await Seconds(RaysPopDelay);
    _currentState = OpeningState::IdleClosed;
    _packUI->ShowStartState();
}

// Keeps one step running at a time: a new step stops the old, so two cannot both advance the state
// and _rewardIndex.
void PackSceneView::StartAction(Routine routine) {
    _actionRoutine.Stop();
    _actionRoutine = Start(*this, std::move(routine));
}

// Turns a tap into the next step. The opening and reveal steps leave their waiting state before
// their first wait, so the second tap of a quick double tap matches no case. The sweep stays in
// Finishing while it runs, and there the running flag does that job.
void PackSceneView::OnClick() {
    if (_packUI->IsAdPending())
        return;
    switch (_currentState) {
    case OpeningState::IdleClosed: return StartAction(OpeningStep());
    case OpeningState::IdleOpen: return StartAction(RevealStep());
    case OpeningState::Finishing:
        if (!_isFinishingSequenceRunning)
            StartAction(RunFinishingSequence(true));
        return;
    default: return;
    }
}

// Opens the pack and brings the first two stickers out, one to the front slot and one to the slot
// behind. With the default values they leave at 0 and 0.06 seconds, so the flights end at 0.41.
Routine PackSceneView::OpeningStep() {
    _currentState = OpeningState::Opening;
    _packUI->Hide(*_packUI->TapToOpen);
    if (_rays)
        _rays->SetActive(false);
    _packAnimator->SetTrigger(PackModel::OpenTrigger);
    if (_startOpeningDuration > 0)
        co_await Seconds(_startOpeningDuration);
    if (_afterOpenPackAnimDelay > 0)
        co_await Seconds(_afterOpenPackAnimDelay);
    const Ref<CollectionSticker> first = StickerAt(_rewardIndex);
    const Ref<CollectionSticker> second = StickerAt(_rewardIndex + 1);
    // An empty pack has nothing to reveal and goes straight to its end.
    if (!first && !second) {
        PreFinish();
        co_return;
    }
    const Sequence reveal(*this);
    reveal.Insert(0, TweenInitialToSlot(first, _currentRewardStartPosition, _revealToSlotDuration));
    // A negative delay counts as zero.
    reveal.Insert(std::max(_initialRevealSecondDelay, 0.0f),
                  TweenInitialToSlot(second, _nextRewardStartPosition, _revealToSlotDuration));
    co_await reveal;
    _packUI->ShowClaimRewardState();
    _packUI->ShowStarsPanel();
    // Set after the flights have been awaited, so a tap cannot pull a sticker away before it
    // reaches its slot.
    _currentState = OpeningState::IdleOpen;
}

// Moves the queue on by one: the front sticker flies to its finish place, the next takes the front
// slot, and the one after that comes out of the start point. With five drops and i at 3, front is
// drop 3, next is drop 4 and after is empty. With i at 4 only front is left, and the step ends in
// PreFinish.
Routine PackSceneView::RevealStep() {
    const size_t i = _rewardIndex;
    _currentState = OpeningState::RewardAnimation;
    _packUI->Hide(*_packUI->TapToGetReward);
    _packAnimator->SetTrigger(PackModel::NextRewardTrigger);
    if (_nextRewardMoveDelay > 0)
        co_await Seconds(_nextRewardMoveDelay);
    const Ref<CollectionSticker> front = StickerAt(i);
    const Ref<CollectionSticker> next = StickerAt(i + 1);
    const Ref<CollectionSticker> after = StickerAt(i + 2);
    // Has to come before DroppedStickers[i]: past the last drop all three are empty and that index
    // would be out of range.
    if (!front && !next && !after) {
        PreFinish();
        co_return;
    }
    const Vec3 offset = FinishOffset(_finishPlacedCount++);
    const StickerDropEntry& entry = _packOpenResult->DroppedStickers[i];
    const Sequence step(*this);
    if (front) {
        // A flight to a slot switches both panels off, so they come back here, the index panel
        // just for a new sticker.
        front->RarityPanel->SetActive(true);
        front->IndexPanel->SetActive(entry.IsNew);
        step.Insert(0, TweenAnyToFinish(front, offset));
    }
    if (next) {
        next->IndexPanel->SetActive(false);
        next->RarityPanel->SetActive(false);
        step.Insert(0, TweenAnyToSlot(next, _currentRewardStartPosition, _shiftSlotDuration));
    }
    if (after) {
        PutAtStart(*after);
        step.Insert(0, TweenInitialToSlot(after, _nextRewardStartPosition, _revealToSlotDuration));
    }
    // A sticker that is not new bursts once it has landed and rested: 0.35 + 0.5 puts the start at
    // 0.85 seconds.
    if (front && !entry.IsNew)
        AppendDuplicateBurst(step, *front, i, entry, _flyToFinishDuration + BurstDelay);
    // What is left of the time planned for one reveal. With the default values a new sticker's
    // flights take 0.35 seconds and the wait is 0.65; a duplicate's sequence runs to 1.17, the
    // rest is negative and the wait is skipped.
    const float rest = _nextRewardDuration - (_nextRewardMoveDelay + step.Duration());
    if (rest > 0)
        co_await Seconds(rest);
    _rewardIndex = i + 1;
    // After the last sticker the whole sequence is awaited, so a duplicate finishes its burst
    // before a tap can start the sweep.
    if (!next && !after) {
        co_await step;
        PreFinish();
        co_return;
    }
    _packUI->ShowClaimRewardState();
    _currentState = OpeningState::IdleOpen;
}

// Adds a swell, the burst at its peak and then the stars to the reveal. From a start of 0.85 the
// swell lasts until 0.97, where the sticker is hidden and the particles play, and the stars leave
// at 1.07.
void PackSceneView::AppendDuplicateBurst(const Sequence& sequence, CollectionSticker& sticker, size_t index,
                                         const StickerDropEntry& entry, float start) {
    // Marked when the burst is planned, not when it plays, so that the sweep leaves this sticker
    // out.
    _destroyedByIndex[index] = true;
    const Ref<CollectionSticker> burst = sticker;
    const Vec3 scale = Vec3(_stickerScaleInFinish);
    sequence.Insert(start, Tween::Scale(sticker.Node(), scale * BurstPopScale, BurstPopUp).Ease(Ease::OutBack));
    // Takes the swell off again, back to the finish size; the sticker is hidden as this begins.
    sequence.Insert(start + BurstPopUp, Tween::Scale(sticker.Node(), scale, BurstPopDown).Ease(Ease::InQuad));
    sequence.InsertCallback(start + BurstPopUp,
                            {*this, [this, burst] {
                                 // The callback runs later, and the sticker may be gone by then.
                                 if (!burst)
                                     return;
                                 burst->Node().SetActive(false);
                                 if (_mergeParticle) {
                                     _mergeParticle->SetDebrisParticleTexture(
                                         _iconAssetsService->GetRarityBackground(burst->Definition().Rarity));
                                     _mergeParticle->PlayParticle(burst->Node().Position(), true);
                                 }
                             }});
    // Copied, because the entry lives in _packOpenResult, which a reset clears, while the callback
    // may run later.
    const int stars = entry.StarsGained;
    sequence.InsertCallback(start + BurstPopUp + StarsAfterBurst,
                            {*this, [this, burst, stars] {
                                 if (!burst)
                                     return;
                                 burst->RarityPanel->SetActive(false);
                                 // With stars switched off in the config, the same amount is shown
                                 // as Hard instead.
                                 const bool enableStars = _core->ConfigParams().CollectionsSetup.EnableStars;
                                 _uiHolder->ItemVisualSpawner->CreateItemsVisual(
                                     enableStars ? ItemResourceType::CollectionStars : ItemResourceType::Hard, stars,
                                     ScreenPointOf(*burst->RarityPanel), _collectableInitiatorId, {},
                                     _packUI->StarsPosition(), StarsDropRadius, true);
                             }});
}

// The state PreFinish lasts only for the two calls below. Finishing, set after them, is the one
// OnClick and OpenRvPack accept.
void PackSceneView::PreFinish() {
    _currentState = OpeningState::PreFinish;
    _packUI->ShowFinalRewardState(_freePackOpened);
    _packAnimator->SetTrigger(PackModel::FinishTrigger);
    _currentState = OpeningState::Finishing;
    if (_rays)
        _rays->SetActive(false);
}

// Draws the stickers still on show into the centre, where they vanish. The last tap passes true to
// leave the scene afterwards; the free pack passes false because it goes on here with new
// stickers.
Routine PackSceneView::RunFinishingSequence(bool hideAtEnd) {
    if (_isFinishingSequenceRunning)
        co_return;
    _isFinishingSequenceRunning = true;
    _currentState = OpeningState::Finishing;
    _packUI->HideRvButton();
    const Sequence sweep(*this);
    const Vec3 centre = _rewardFinishPositionCenter->Position();
    for (size_t i = 0; i < _collectionStickers.size(); ++i) {
        const Ref<CollectionSticker> sticker = _collectionStickers[i];
        // Passes over lost stickers, duplicates that burst and stickers already hidden. The index
        // still counts them, so each leaves a gap in the stagger.
        if (!sticker || (i < _destroyedByIndex.size() && _destroyedByIndex[i]) || !sticker->Node().IsActiveSelf())
            continue;
        // A flight still running would compete with the sweep for the same node.
        Tween::KillPlacement(sticker->Node(), true);
        const float at = static_cast<float>(i) * SweepStagger;
        sweep.Insert(at, Tween::Move(sticker->Node(), centre, SweepSeconds).Ease(Ease::InCubic));
        sweep.Insert(at, Tween::Rotate(sticker->Node(), {0, 0, Chance().Range(-SweepTurn, SweepTurn)}, SweepSeconds)
                             .Ease(Ease::InOutSine));
        sweep.Insert(at + SweepShrinkSeconds,
                     Tween::Scale(sticker->Node(), 0.0f, SweepShrinkSeconds).Ease(Ease::InQuad));
        sweep.InsertCallback(at + SweepSeconds, {*this, [sticker] {
                                                     if (!sticker)
                                                         return;
                                                     sticker->Node().SetActive(false);
                                                     // Put back for the next use, as ReturnToPool does
                                                     // not touch the panel's scale.
                                                     sticker->RarityPanel->SetLocalScale(1);
                                                 }});
    }
    co_await sweep;
    _currentState = OpeningState::Finished;
    _packUI->Hide(*_packUI->TapToContinue);
    _packUI->HideStarsPanel();
    _isFinishingSequenceRunning = false;
    // Hide stops the very routine this runs in, so nothing may follow it.
    if (hideAtEnd)
        Hide();
}

// Accepted only while a finished pack waits for its last tap; during the sweep or with the scene
// hidden the call does nothing.
void PackSceneView::OpenRvPack() {
    if (_currentState != OpeningState::Finishing || _isFinishingSequenceRunning || !Node().IsActiveSelf())
        return;
    // Outlives ResetInternalState, so PreFinish passes true to the UI for the second pack as well;
    // Hide clears it.
    _freePackOpened = true;
    _packUI->HideRvButton();
    StartAction(FreePackStep());
}

// Clears the first pack away, then opens and shows another. The sweep is awaited before the reset,
// which would otherwise pull the stickers into the pool in mid-flight.
Routine PackSceneView::FreePackStep() {
    _currentState = OpeningState::Finishing;
    if (_rays)
        _rays->SetActive(false);
    _packAnimator->ResetTriggers();
    _packAnimator->SetTrigger(PackModel::FinishTrigger);
    co_await RunFinishingSequence(false);
    ResetInternalState();
    // Stays empty when opening throws; the scene then closes as after a last tap instead of
    // standing there without a pack.
    std::optional<PackOpenResult> result;
    try {
        result = _collectionController->OpenPackAndApply(PackId::Default, false, false);
    } catch (const std::exception& failure) {
        Logger::ExceptionOccuredBy(failure, *this, "opening the free pack");
    }
    if (!result) {
        Hide();
        co_return;
    }
    YebKitTrack::TrackAlbumPackOpen(*result, FreePackSource);
    ShowInternal(*result, true, false);
}

// Flights.

Tween PackSceneView::TweenInitialToSlot(const Ref<CollectionSticker>& sticker, const Ref<SceneNode>& slot,
                                        float duration) {
    if (!sticker || !slot)
        return {};
    // A sticker that hangs elsewhere is put back first, so the flight begins at the start point
    // with scale zero.
    if (sticker->Node().Parent() != &*_initialRewardPosition)
        PutAtStart(*sticker);
    return MoveAndAttach(sticker, slot, Vec3(0), _slotStickerLocalEuler, _stickerScaleInSlots, duration, _slotMoveEase,
                         _slotScaleEase, RotationMode::FollowTargetInstant);
}

// Flies from wherever the sticker is now, unlike TweenInitialToSlot; this is how it shifts from
// the rear slot to the front one.
Tween PackSceneView::TweenAnyToSlot(const Ref<CollectionSticker>& sticker, const Ref<SceneNode>& slot, float duration) {
    if (!sticker || !slot)
        return {};
    return MoveAndAttach(sticker, slot, Vec3(0), _slotStickerLocalEuler, _stickerScaleInSlots, duration, _slotMoveEase,
                         _slotScaleEase, RotationMode::FollowTargetInstant);
}

Tween PackSceneView::TweenAnyToFinish(const Ref<CollectionSticker>& sticker, Vec3 offset) {
    if (!sticker)
        return {};
    return MoveAndAttach(sticker, _rewardFinishPositionCenter, offset, _finishStickerLocalEuler, _stickerScaleInFinish,
                         _flyToFinishDuration, _finishMoveEase, _finishScaleEase, RotationMode::FollowTargetInstant);
}

// The target is read again on every step, so a sticker follows an anchor that moves.
Tween PackSceneView::MoveAndAttach(const Ref<CollectionSticker>& sticker, const Ref<SceneNode>& anchor, Vec3 offset,
                                   Vec3 euler, float scale, float duration, Ease moveEase, Ease scaleEase,
                                   RotationMode rotation) {
    // The returned tween drives position and rotation and can be placed in a sequence. The scale
    // runs as a tween of its own, because it has a different ease.
    SceneNode& node = sticker->Node();
    Tween::KillPlacement(node);
    node.SetActive(true);
    // Whatever is not the finish centre counts as a slot, where stickers appear without their
    // panels.
    const bool slot = anchor != _rewardFinishPositionCenter;
    if (slot) {
        sticker->IndexPanel->SetActive(false);
        sticker->RarityPanel->SetActive(false);
    }
    const Vec3 start = node.Position();
    const Quat startRotation = node.Rotation();
    // In flight the sticker hangs beside the start point and keeps its world pose, so the anchor
    // it leaves no longer carries it along.
    SceneNode& positions = _initialRewardPosition->Parent() ? *_initialRewardPosition->Parent() : *_stickersRoot;
    node.SetParent(positions, Keep::World);
    const Ref<SceneNode> target = anchor;
    const auto targetRotation = [target, euler] { return target->Rotation() * FromEuler(euler); };
    // The offset goes through the anchor's matrix, so the anchor's position, turn and scale all
    // apply to it.
    const auto targetPosition = [target, offset] { return Vec3(target->WorldMatrix() * Vec4(offset, 1)); };
    if (rotation == RotationMode::FollowTargetInstant)
        node.SetRotation(targetRotation());
    const Ref<SceneNode> moved = node;
    Tween::Scale(node, scale, duration).Ease(scaleEase).Unscaled(_useUnscaledTime);
    return Tween::Value<float>(node, 0, 1, duration,
                               [moved, start, startRotation, targetPosition, targetRotation, rotation](float v) {
                                   // Clamped, so that an overshooting ease stops at the target. At
                                   // 0.5 the sticker is midway between its fixed start and the
                                   // anchor's present place.
                                   const float t = Clamp01(v);
                                   moved->SetPosition(start + (targetPosition() - start) * t);
                                   if (rotation == RotationMode::FollowTargetInstant)
                                       moved->SetRotation(targetRotation());
                                   else if (rotation == RotationMode::LerpFromStart)
                                       moved->SetRotation(glm::slerp(startRotation, targetRotation(), t));
                               })
        .Ease(moveEase)
        .Unscaled(_useUnscaledTime)
        .OnComplete({*this, [moved, target, offset, euler, scale, slot] {
                         // Attached only on landing. Keep::Local leaves values that were relative
                         // to the flight parent, so the whole pose is written again in the
                         // anchor's space.
                         moved->SetParent(target, Keep::Local);
                         moved->SetLocalPosition(slot ? Vec3(0) : offset).SetLocalEuler(euler).SetLocalScale(scale);
                     }});
}

// Ending.

void PackSceneView::ResetInternalState() {
    _currentState = OpeningState::None;
    _packOpenResult.reset();
    _isFinishingSequenceRunning = false;
    _finishLocalPoints.clear();
    _rewardIndex = 0;
    _finishPlacedCount = 0;
    _destroyedByIndex.clear();
    _packAnimator->ResetTriggers();
    ResetRays();
    for (const Ref<CollectionSticker>& sticker : _collectionStickers)
        if (sticker)
            ReturnToPool(*sticker);
    _collectionStickers.clear();
}

// Stops both routines first, so that none resumes on cleared state. Claimed turns true after the
// outside is back, so code that polls it finds the usual screens in place.
void PackSceneView::Hide() {
    _showRoutine.Stop();
    _actionRoutine.Stop();
    ResetInternalState();
    _packUI->HideRvButton();
    RestoreOutside();
    Node().SetActive(false);
    Claimed = true;
    _freePackOpened = false;
}

} // namespace game
