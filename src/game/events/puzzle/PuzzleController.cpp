/*
 * Runs the puzzle offer: merges on the board drop pieces or puzzle items, completed pieces earn
 * items, and spending those items reveals pieces in the picture. In item mode the items are the
 * currency and a piece has its own price; otherwise a piece is completed by merging and costs one
 * item to reveal. InitRelay() builds the levels from the setup and the save, and the merge and
 * completion handlers move them forward. UpdateData() refreshes the window and the hint, and ends
 * the event once every reward is claimed. An empty _levels means that there is nothing to run.
 */
#include "game/events/puzzle/PuzzleController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Numeric.h"
#include "engine/ui/Canvas.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResource.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/puzzle/PuzzleLevel.h"
#include "game/events/puzzle/PuzzleViews.h"

namespace game {
namespace {

constexpr double FirstSpendDelay = 0.3;
constexpr double RevealAfterFlight = 1.125;
constexpr double ItemRevealBase = 1.1;
// Added for each item in flight, so a dearer piece shows later: at a price of 4 the delay is 1.1 +
// 4 * 0.025 = 1.2 seconds.
constexpr double ItemRevealPerItem = 0.025;
constexpr double SpendGap = 0.025;
constexpr double SpendSettle = 2.1;

/// Takes a merge off a counter of merges still to go, which the save gives and may hold at the least an int holds;
/// true once it has run out.
bool CountDown(int& merges) {
    // A plain subtraction would overflow at that least value. A counter of 1 becomes 0 and so runs
    // out on this very merge.
    merges = SaturatingAdd(merges, -1);
    return merges <= 0;
}

} // namespace

// Before InitRelay() has set the setup this is false.
bool PuzzleController::IsItemMode() const {
    return _setup && _setup->UsePuzzleItem;
}

void PuzzleController::InitRelay() {
    _gameManager = _core->GameManager;
    _itemManager = _gameManager->ItemManager;
    _puzzleItems = &(*_gameManager->ItemResourceManager)[ItemResourceType::PuzzleItem];
    // Subscribed before the checks below. If one of them fails the levels stay empty, and both
    // handlers return without doing anything.
    _itemManager->OnStickerMergedEvent.Subscribe(*this, &PuzzleController::OnStickerMerged);
    _itemManager->OnStickerCompletedEvent.Subscribe(*this, &PuzzleController::OnStickerCompleted);

    _popup = OfferPopup.As<PuzzleOfferPopup>();
    _button = OfferButton.As<PuzzleOfferButton>();
    _setup = &_core->ConfigParams().Store.Offers.PuzzleOffer;
    _properties = &_core->Save().OfferProperties.PuzzleOfferProperties;
    if (!_popup || !_button) {
        _broken = true;
        return Logger::ErrorBy(*this, "The puzzle offer needs its own window and button");
    }
    // Dispose() works with the properties, the items and the window, so it can't come before they
    // are set above. The set-up then goes on, and the levels are built over the cleared
    // properties.
    if (CurrentActivity->GetCurrentState() == WaitActivityWrapState::Completed)
        Dispose();
    // Building may stop halfway, so the levels made so far are thrown away. The handlers and
    // UpdateData() take the empty list as their sign to do nothing.
    if (!BuildLevels()) {
        _broken = true;
        _levels.clear();
        OfferButton->Close();
        return;
    }
    _activeLevel = FirstIncompleteOrLast();
    _popup->SetupPuzzles();
    if (IsItemMode())
        _puzzleItems->OnActualCountChanged.Subscribe(*this, [this](int) { RefreshHint(); });
    // Zero is read as a counter that hasn't been started. A negative one from the save is left as
    // it is and runs out at the next merge. BuildLevels() has already made sure that the setup's
    // numbers are at least 1.
    if (_properties->MergesToNewPuzzle == 0)
        _properties->MergesToNewPuzzle = _setup->MergesToSpawnNextPuzzle;
    if (_properties->MergesToNewPuzzleVideoReward == 0)
        _properties->MergesToNewPuzzleVideoReward = _setup->MergesToSpawnRVPuzzleItem;
    UpdateData();
    CurrentActivity->OnComplete.Subscribe(*this, &PuzzleController::Dispose);
}

// Without pictures there is no event to run, and an unknown picture would have nothing to show.
bool PuzzleController::BuildLevels() {
    _levels.clear();
    if (_setup->PuzzleLevels.empty()) {
        Logger::ErrorBy(*this, "The puzzle offer has no puzzle levels");
        return false;
    }
    // Without them a piece would drop at every merge.
    if (_setup->MergesToSpawnNextPuzzle < 1 || _setup->MergesToSpawnRVPuzzleItem < 1) {
        Logger::ErrorBy(*this, "The puzzle offer has no merges to drop a piece after");
        return false;
    }
    for (const PuzzleLevelSetup& setup : _setup->PuzzleLevels) {
        const auto config = std::ranges::find(PuzzleConfigs, setup.PuzzleId, &PuzzleConfig::PuzzleId);
        // A picture without pieces is refused like a missing one. One bad entry fails the whole
        // set, not just its own level.
        if (config == PuzzleConfigs.end() || config->PuzzleStickers.empty()) {
            Logger::ErrorBy(*this, fmt::format("The puzzle {} has no config", EnumName(setup.PuzzleId)));
            return false;
        }
        _levels.push_back(MakeOwned<PuzzleLevel>(*config, _properties->GetOrCreate(setup), setup));
    }
    return true;
}

Ref<PuzzleLevel> PuzzleController::FirstIncompleteLevel() const {
    for (const Owned<PuzzleLevel>& level : _levels)
        if (!level->IsCompleted())
            return *level;
    return nullptr;
}

// When every picture is complete the last one is given, so the window still has something to show.
// The result is null just when there are no levels.
Ref<PuzzleLevel> PuzzleController::FirstIncompleteOrLast() const {
    if (const Ref<PuzzleLevel> level = FirstIncompleteLevel())
        return level;
    return _levels.empty() ? nullptr : Ref<PuzzleLevel>(*_levels.back());
}

Ref<PuzzleLevel> PuzzleController::FindLevel(PuzzleId id) const {
    for (const Owned<PuzzleLevel>& level : _levels)
        if (level->Id() == id)
            return *level;
    return nullptr;
}

// A finished picture whose reward is still waiting goes before the active one. If the first is
// complete but unclaimed and the second is already active, the first stays in view until its
// reward is taken.
Ref<PuzzleLevel> PuzzleController::GetViewedLevel() const {
    for (const Owned<PuzzleLevel>& level : _levels)
        if (level->IsCompleted() && !level->IsRewardClaimed())
            return *level;
    return _activeLevel;
}

// The two counters run independently, so one merge may drop both a piece and a video item. With a
// setting of 5, the fifth merge makes the drop. The counter starts again even when there was
// nothing left to drop.
void PuzzleController::OnStickerMerged(Sticker&) {
    if (!InProgress() || _levels.empty())
        return;
    if (CountDown(_properties->MergesToNewPuzzle)) {
        SpawnPuzzleSticker();
        _properties->MergesToNewPuzzle = _setup->MergesToSpawnNextPuzzle;
    }
    if (CountDown(_properties->MergesToNewPuzzleVideoReward)) {
        SpawnRVPuzzleItem();
        _properties->MergesToNewPuzzleVideoReward = _setup->MergesToSpawnRVPuzzleItem;
    }
}

// Moves on from a completed level to the first incomplete one. If none is left, _activeLevel
// becomes null and the callers drop nothing.
bool PuzzleController::KeepActiveLevelOpen() {
    if (!_activeLevel)
        return false;
    if (_activeLevel->IsCompleted())
        _activeLevel = FirstIncompleteLevel();
    return static_cast<bool>(_activeLevel);
}

void PuzzleController::SpawnPuzzleSticker() {
    if (!KeepActiveLevelOpen())
        return;
    // In item mode a general puzzle item is dropped. Which piece it pays for is settled later, in
    // Spend().
    if (IsItemMode()) {
        _itemManager->SpawnItem({.Type = ItemType::PuzzleItem, .StepsCount = PieceSteps});
        return;
    }
    // The level looks at the board to choose the next piece and may find that none is needed. The
    // board's data is recalculated just after a real drop.
    const std::optional<int> index = _activeLevel->TryGetNextStickerToSpawn(*_itemManager->FieldObjectHolder);
    if (!index)
        return;
    if (const Template<BaseStickerVisual>* visual = _activeLevel->GetPuzzlePrefabByIndex(*index)) {
        _itemManager->SpawnPuzzle(_activeLevel->Id(), *index, *visual);
        _itemManager->RecalculateRuntimeData();
    }
}

void PuzzleController::SpawnRVPuzzleItem() {
    if (!KeepActiveLevelOpen())
        return;
    _itemManager->SpawnRVItem({.ContentType = ItemResourceType::PuzzleItem,
                               .Amount = _setup->RewardVideoItemPuzzleCount,
                               .TimeLeft = _setup->PuzzleRVItemTimer});
}

// Handles two kinds of stickers. A puzzle item flies to the counter as one item, and the display
// is refreshed on its arrival. A piece is recognised by its PuzzleId: it is marked in its level,
// earns an item and has its leftovers cleared from the board.
void PuzzleController::OnStickerCompleted(Sticker& sticker) {
    if (_levels.empty())
        return;
    const StickerId& id = sticker.Id();
    ItemVisualSpawner& spawner = *_gameManager->UIHolder->ItemVisualSpawner;
    if (id.StickerType == StickerType::PuzzleItem) {
        spawner.CreateItemsVisual(ItemResourceType::PuzzleItem, 1, spawner.WorldToScreenPoint(sticker.Position()),
                                  _initiator, {*this, [this] {
                                                   if (_button)
                                                       _button->OnArrivalComplete();
                                                   UpdateData();
                                               }});
    }
    if (id.PuzzleId == PuzzleId::None)
        return;
    const Ref<PuzzleLevel> level = FindLevel(id.PuzzleId);
    if (!level)
        return;
    // The result is ignored on purpose of the payment below: a piece that was counted earlier
    // still brings its item.
    level->CountCompletedSticker(id.StickerIndex);
    // The active level moves on at completion, without waiting for the reward, so later drops
    // belong to the next picture. GetViewedLevel() keeps the finished one in view.
    if (_activeLevel && _activeLevel->IsCompleted()) {
        _activeLevel = FirstIncompleteOrLast();
        _popup->UpdateData();
    }
    _puzzleItems->AddTotalAmount(1, _initiator);
    RefreshHint();
    _itemManager->FieldObjectHolder->RemovePuzzleStickers(id.PuzzleId, id.StickerIndex);
}

// No more of a piece drop once it is paid for, so what lies of it on the board short of a whole piece would wait
// there for ever. A whole set stays: its merge pays the item back, and without that item the picture would be
// short of one for its last piece whenever a piece merged out of turn paid for a lower one.
void PuzzleController::CountRevealedAsCompleted(PuzzleLevel& level, int index) {
    FieldObjectHolder& board = *_itemManager->FieldObjectHolder;
    if (level.CountCompletedSticker(index) && !level.CanStillBeMerged(board, index))
        board.RemovePuzzleStickers(level.Id(), index);
}

// The running routine is stopped first, so two of them can't spend from the same items. The new
// one starts again at the first piece and passes over those already in place. Without a picture
// there is nothing to reveal the pieces on.
void PuzzleController::TrySpendPuzzleItems() {
    _spending.Stop();
    const Ref<PuzzleLevel> level = GetViewedLevel();
    if (!level || !level->Picture)
        return;
    _spending = Start(*this, Spend(level));
}

Vec2 PuzzleController::ItemCounterPoint() const {
    return _popup->ItemPanelPoint();
}

// A piece takes one item, or in item mode its price, and shows once its items have flown to it.
Routine PuzzleController::Spend(Ref<PuzzleLevel> level) {
    const bool itemMode = IsItemMode();
    co_await Seconds(FirstSpendDelay);
    // The level is tested on every round because the loop waits between pieces, and the level may
    // have gone by then.
    for (int index = 0; level && index < level->PiecesCount(); ++index) {
        if (level->IsPieceSticked(index))
            continue;
        const Ref<PuzzlePicture> picture = level->Picture;
        // The window may have been hidden during a wait. Piece mode then ends at once, while item
        // mode leaves the loop and still reaches the final update.
        if (!picture || !picture->Node().IsActiveInHierarchy() || index >= std::ssize(picture->PuzzlePieces)) {
            if (!itemMode)
                co_return;
            break;
        }
        const Ref<PuzzleUIView> view = picture->PuzzlePieces.at(static_cast<std::size_t>(index));
        const int price = level->Price(index);
        // A piece without a price needs no flight, so it is shown and marked without delay and the
        // loop goes straight on.
        if (price <= 0) {
            picture->ShowPuzzle(index, 0);
            level->BuyPuzzle(index);
            view->OnPuzzleArrival();
            CountRevealedAsCompleted(*level, index);
            continue;
        }
        const int cost = itemMode ? price : 1;
        // The loop goes on instead of stopping, as a later piece may cost less. With 3 items and
        // prices of 5 and 2, the first piece is passed over and the second is bought, which leaves
        // 1 item.
        if (_puzzleItems->ActualCount() < cost)
            continue;
        // From here to the next wait nothing can interrupt the routine, so the items are taken and
        // the piece is bought together. The flight and the reveal are for show: stopping the
        // routine later doesn't leave a paid piece unbought.
        _puzzleItems->AddTotalAmount(-cost, _initiator);
        _gameManager->UIHolder->ItemVisualSpawner->MoveItemVisuals(ItemResourceType::PuzzleItem, cost,
                                                                   ItemCounterPoint(), ScreenPointOf(view->Node()),
                                                                   {*view, [view] {
                                                                        if (view)
                                                                            view->OnPuzzleArrival();
                                                                    }});
        picture->ShowPuzzle(
            index, static_cast<float>(itemMode ? ItemRevealBase + ItemRevealPerItem * cost : RevealAfterFlight));
        level->BuyPuzzle(index);
        CountRevealedAsCompleted(*level, index);
        co_await Seconds(SpendGap);
    }
    // Gives the last flights and reveals time to finish before the window is refreshed.
    co_await Seconds(SpendSettle);
    UpdateData();
}

void PuzzleController::UpdateData() {
    // This check also protects the end of the event: all_of is true for an empty list and would
    // otherwise report every reward as claimed.
    if (_levels.empty())
        return;
    // Here the active level must be completed, claimed and fully in place before it gives way, so
    // a picture isn't replaced while its pieces are still being revealed.
    if (_activeLevel && _activeLevel->IsCompleted() && _activeLevel->IsRewardClaimed() &&
        _activeLevel->AllPuzzleSticked())
        _activeLevel = FirstIncompleteOrLast();
    RefreshHint();
    _popup->UpdateData();
    const bool allCollected =
        std::ranges::all_of(_levels, [](const Owned<PuzzleLevel>& level) { return level->IsRewardClaimed(); });
    // An event that is no longer in progress isn't ended a second time.
    if (allCollected && InProgress())
        EndEvent();
}

// A claim is offered in item mode when the items held cover the prices of all pieces of the viewed
// level: prices of 2, 3 and 4 need 9 items. In piece mode the level has to be completed. The
// button learns of it either way, but the finger shows only while the window is closed.
void PuzzleController::RefreshHint() {
    const Ref<PuzzleLevel> viewed = GetViewedLevel();
    bool claim = false;
    if (viewed && !viewed->IsRewardClaimed()) {
        if (IsItemMode()) {
            int prices = 0;
            for (int index = 0; index < viewed->PiecesCount(); ++index)
                prices = SaturatingAdd(prices, viewed->Price(index));
            claim = _puzzleItems->ActualCount() >= prices;
        } else {
            claim = viewed->IsCompleted();
        }
    }
    if (TutorialFinger)
        TutorialFinger->Node().SetActive(claim && _popup && !_popup->Node().IsActiveSelf());
    if (_button)
        _button->RewardCanBeClaimed(claim);
}

int PuzzleController::GetUncompletedStickersCount() const {
    int count = 0;
    for (const Owned<PuzzleLevel>& level : _levels)
        for (int index = 0; index < level->PiecesCount(); ++index)
            count += level->IsPieceCompleted(index) ? 0 : 1;
    return count;
}

// In piece mode this is the number of pieces still to complete. In item mode it is the price of
// all levels less the items held, which falls below zero when the player has more than enough:
// prices of 12 against 15 items give -3. Callers have to allow for that.
int PuzzleController::GetTotalPrice() const {
    if (!IsItemMode())
        return GetUncompletedStickersCount();
    int total = 0;
    for (const Owned<PuzzleLevel>& level : _levels)
        for (const int price : level->Properties().ActualPuzzlePrices)
            total = SaturatingAdd(total, std::max(price, 0));
    return total - _puzzleItems->ActualCount();
}

// A purchase gives no more than is still needed: with 12 missing and a pack of 20, it gives 12.
int PuzzleController::GetPuzzleInAppCount() const {
    return std::min(GetTotalPrice(), _setup ? _setup->InAppPuzzleCount : 0);
}

void PuzzleController::BuyPuzzle() {
    if (_levels.empty())
        return;
    if (IsItemMode()) {
        // The count may be negative, and without the clamp a purchase would take items away.
        _puzzleItems->AddTotalAmount(std::max(GetPuzzleInAppCount(), 0), _initiator);
    } else {
        int left = GetPuzzleInAppCount();
        Ref<PuzzleLevel> level = GetViewedLevel();
        if (!level)
            return;
        if (level->IsCompleted())
            level = FirstIncompleteLevel();
        // Pieces are taken from one level after another until the purchase is used up. With 5 to
        // give, 2 pieces open in this level and 8 in the next, the first is completed and 3 go to
        // the second. Each piece also brings the item that Spend() needs to reveal it.
        while (level && left >= 1) {
            bool gained = false;
            for (int index = 0; index < level->PiecesCount() && left > 0; ++index) {
                if (!level->CountCompletedSticker(index))
                    continue;
                gained = true;
                _puzzleItems->AddTotalAmount(1, _initiator);
                _itemManager->FieldObjectHolder->RemovePuzzleStickers(level->Id(), index);
                --left;
            }
            // Leaving a level that yielded nothing keeps the loop from running for ever, since the
            // number left would not change.
            if (!gained || level->IsCompleted()) {
                const auto at = std::ranges::find_if(
                    _levels, [&](const Owned<PuzzleLevel>& each) { return each.get() == &*level; });
                // The search goes forward from the current level. The test for the end comes first
                // because std::next must not step past it.
                const auto next = std::find_if(at == _levels.end() ? at : std::next(at), _levels.end(),
                                               [](const Owned<PuzzleLevel>& each) { return !each->IsCompleted(); });
                level = next == _levels.end() ? nullptr : Ref<PuzzleLevel>(**next);
            }
        }
        _activeLevel = FirstIncompleteOrLast();
    }
    // The items must have been credited and the pieces marked by now, as the routine started here
    // spends them.
    TrySpendPuzzleItems();
    UpdateData();
}

// An unknown puzzle, or a call before the setup is there, gives an empty list, so
// GetRewardsForPuzzle() then pays nothing.
std::vector<ItemResourceData> PuzzleController::GetRewardsListForPuzzle(PuzzleId configPuzzleId) const {
    if (!_setup)
        return {};
    const auto found = std::ranges::find(_setup->PuzzleLevels, configPuzzleId, &PuzzleLevelSetup::PuzzleId);
    return found == _setup->PuzzleLevels.end() ? std::vector<ItemResourceData>{} : found->CompleteReward;
}

void PuzzleController::GetRewardsForPuzzle(PuzzleId configPuzzleId, Vec2 position, bool isDoubled) const {
    ItemVisualSpawner& spawner = *_gameManager->UIHolder->ItemVisualSpawner;
    // A count that the configuration got wrong pays nothing, rather than taking from the player.
    for (const ItemResourceData& reward : GetRewardsListForPuzzle(configPuzzleId))
        if (reward.Count > 0)
            spawner.CreateItemsVisual(reward.ItemResourceType,
                                      isDoubled ? SaturatingAdd(reward.Count, reward.Count) : reward.Count, position,
                                      CollectableInitiatorType::PuzzleReward);
}

// Works on the viewed level and does nothing if that is complete. Item mode adds the sum of its
// prices without deducting the items already held. Piece mode marks the missing pieces and adds
// one item for each newly marked one.
void PuzzleController::CheatCompletePuzzle() {
    const Ref<PuzzleLevel> level = GetViewedLevel();
    if (!level || level->IsCompleted())
        return;
    int amount = 0;
    if (IsItemMode()) {
        for (const int price : level->Properties().ActualPuzzlePrices)
            amount = SaturatingAdd(amount, std::max(price, 0));
    } else {
        for (int index = 0; index < level->PiecesCount(); ++index)
            if (level->CountCompletedSticker(index)) {
                _itemManager->FieldObjectHolder->RemovePuzzleStickers(level->Id(), index);
                ++amount;
            }
    }
    _puzzleItems->AddTotalAmount(amount, CollectableInitiatorType::Cheats);
    UpdateData();
    TrySpendPuzzleItems();
}

void PuzzleController::EndEvent() {
    _itemManager->FieldObjectHolder->RemoveAllPuzzleItem();
    _popup->Close();
    // Dispose() is subscribed to this activity's OnComplete, so the wider clean-up hangs on
    // completing it. That is why the board and the window are dealt with first.
    CurrentActivity->Complete();
}

// Everything that the pictures were shown with goes first, so that no view or routine outlives its picture.
void PuzzleController::Dispose() {
    _spending.Stop();
    if (_popup)
        _popup->Release();
    // Cleared before the levels themselves, which it refers to.
    _activeLevel = nullptr;
    FieldObjectHolder& board = *_itemManager->FieldObjectHolder;
    board.RemoveAllPuzzleItem();
    board.RemoveAllPuzzleStickers();
    // From here on the merge and completion handlers find no levels and return early.
    _levels.clear();
    _properties->Clear();
    // Adding the negative of the current count brings it to zero: 7 items held are met by -7.
    _puzzleItems->AddTotalAmount(-_puzzleItems->ActualCount(), _initiator);
    if (TutorialFinger)
        TutorialFinger->Node().SetActive(false);
    if (_popup)
        _popup->Close();
    if (_button) {
        _button->RewardCanBeClaimed(false);
        _button->Close();
    }
}

} // namespace game
