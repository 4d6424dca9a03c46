/*
 * Runs a delivery event: Init picks the run's level and puts its card on the event button, a
 * claimed reward drops a pack of stickers, and merges bring further stickers and, on a countdown,
 * key stickers. A pack is the index range of the level's current chapter. When nothing is left to
 * spawn, Advance may open the next chapter and drop a preview of it. Overridable hooks choose
 * between collecting pack by pack and waiting for the full level. The saved delivery properties
 * keep the level, the send count and the collecting flag between loads.
 */
#include "game/events/delivery/BaseDeliveryMapEventController.h"

#include "engine/base/Numeric.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/board/cards/LevelCardView.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/levels/MergeCalculator.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/delivery/DeliveryEventButton.h"
#include "game/events/delivery/DeliveryEventRewardPopup.h"

namespace game {
namespace {

constexpr int PackStickerStep = 2;
constexpr double SpawnPauseSeconds = 0.1;

// Walks the linked levels as a ring: in [A, B, C], B leads to C and C back to A. A level that is
// not in the list, None included, leads to A, and an empty list gives None.
LevelId NextLinkedLevel(const EventConfig& config, LevelId previous) {
    const std::vector<LevelId>& linked = config.LinkedLevels;
    if (linked.empty())
        return LevelId::None;
    const auto found = std::ranges::find(linked, previous);
    if (found == linked.end() || std::next(found) == linked.end())
        return linked.front();
    return *std::next(found);
}

} // namespace

LevelCyclicId BaseDeliveryMapEventController::LevelToPlay(const CoreProperties& save, const EventConfig& eventConfig,
                                                          const EventProperty& eventProperty) const {
    // Both delivery events share the saved level, so a level that is not one of this event's belongs to the other
    // one's run, whose iteration may well be the same number.
    const game::DeliveryEventProperties& saved = save.DeliveryEventProperties;
    // If level B was saved for iteration 3, run 3 resumes B and run 4 moves on to the level after
    // it. Nothing is stored here; Init saves the choice, after which the same question gets the
    // same answer.
    if (saved.CurrentLevelId == LevelId::None || saved.BoundIteration != eventProperty.Iteration ||
        std::ranges::find(eventConfig.LinkedLevels, saved.CurrentLevelId) == eventConfig.LinkedLevels.end())
        return {NextLinkedLevel(eventConfig, saved.CurrentLevelId), eventProperty.Iteration};
    return {saved.CurrentLevelId, saved.BoundIteration};
}

// The last sticker ends the run as it is stuck; a save whose picture is whole and whose run goes on missed that.
bool BaseDeliveryMapEventController::EndsBeforePlay(CoreProperties& save, const LevelSceneParametres& level) const {
    if (std::ssize(level.StickerInPicture) < level.UniqueStickersOnLevelCount)
        return false;
    // This question also changes the save: a flag left set would carry the old run's collecting
    // into the next one.
    save.DeliveryEventProperties.IsCollectingStickers = false;
    return true;
}

void BaseDeliveryMapEventController::Init(CoreContainer& core, const EventConfig& eventConfig,
                                          Owned<StringActivityWrap> activity, EventProperty& eventProperty) {
    _core = core;
    _gameManager = core.GameManager;
    // The entry and the run record are kept as pointers, so both must stay in place for as long as
    // the controller uses them.
    _eventConfig = &eventConfig;
    CurrentActivity = std::move(activity);
    _eventProperty = &eventProperty;
    _deliveryEventProperties = &core.Save().DeliveryEventProperties;
    _keySticker = (*_gameManager->ItemResourceManager)[ItemResourceType::KeySticker];
    _rewardPopup = _gameManager->UIHolder->PopupManager->DeliveryEventRewardPopup;
    // An outside number: a count below 0 reads as none sent.
    _deliveryEventProperties->CountSendPackStickers = std::max(0, _deliveryEventProperties->CountSendPackStickers);

    const LevelCyclicId id = LevelToPlay(core.Save(), eventConfig, eventProperty);
    _wrap = _gameManager->LevelsProvider->GetSpecialLevelWrap(id);
    // Returning here leaves `_initialized` false, so the manager forwards no reports to this
    // controller, and the saved level and iteration stay as they were.
    if (!_wrap || !_wrap->SceneParameters) {
        Logger::ErrorBy(*this, "The event's level cannot be built, so the event stays off: " + id.ToString());
        DisableEvent();
        return;
    }
    // Level and iteration are saved together, because LevelToPlay accepts the level only for the
    // iteration it was bound to.
    _deliveryEventProperties->CurrentLevelId = id.Id;
    _deliveryEventProperties->BoundIteration = id.Loop;
    _levelSceneParametres = _wrap->SceneParameters.get();
    _levelSceneParametres->LevelProperties.IsLevelShowed = true;

    LevelCardView& card = *DeliveryEventButton->LevelCardView;
    card.Node().SetName("Delivery card");
    card.Init(core);
    card.SetupCart(*_wrap, EventName(), PackStickerStep, ItemResourceType::Energy, true);
    card.SetShowTotalLevelProgress(WaitForFullLevelBeforeOpen());

    DeliveryEventButton->Node().SetActive(true);
    DeliveryEventButton->Init(core, *this);
    DeliveryEventButton->Open();
    // Until this is set, GetText gives an empty string and InProgress is false.
    _initialized = true;
    _mergeCounter = _eventConfig->MergesPerStickerDrop;

    if (core.Save().TutorialsProperties.DeliveryPopupTutorial == 0) {
        _gameManager->UIHolder->PopupManager->DeliveryTutorialPopup->Open();
        core.Save().TutorialsProperties.DeliveryPopupTutorial = 1;
    }
}

LevelId BaseDeliveryMapEventController::GetNextLevelId(LevelId previous) const {
    return NextLinkedLevel(*_eventConfig, previous);
}

int BaseDeliveryMapEventController::KeyStickerStepsCount() const {
    // A missing, zero or negative setting falls back to the default, as does a question asked
    // before Init has stored the entry.
    const std::optional<int> configured = _eventConfig ? _eventConfig->KeyStickerStepsCount : std::nullopt;
    return configured && *configured > 0 ? *configured : DefaultKeyStickerSteps;
}

// Pack arithmetic.

BaseDeliveryMapEventController::Pack BaseDeliveryMapEventController::CurrentPack() const {
    // Both ends are inclusive, so a pack from 5 to 9 holds 9 - 5 + 1 = 5 stickers.
    const ChapterController& chapters = _levelSceneParametres->EventChapterController();
    return {chapters.GetCurrentChapterFirstIndex(), chapters.GetCurrentChapterLastIndex()};
}

int BaseDeliveryMapEventController::GetCountStickers() const {
    const Pack pack = CurrentPack();
    return pack.Last - pack.First + 1;
}

bool BaseDeliveryMapEventController::ShouldUseFreeSkipButton() const {
    // Free while the first chapter is current; the V2 event goes by packs sent instead, and is
    // free at a count of 0 or 1.
    return _levelSceneParametres->EventChapterController().CurrentChapter() <= 0;
}

bool DeliveryMapEventV2Controller::ShouldUseFreeSkipButton() const {
    return DeliveryEventProperties().CountSendPackStickers < 2;
}

int BaseDeliveryMapEventController::CompletedCount() const {
    return _levelSceneParametres->CompletedStickersCount();
}

// A sticker of an earlier pack that was thrown away comes back, or the level could never be finished.
bool BaseDeliveryMapEventController::HasStickersToSpawn() const {
    const Pack pack = CurrentPack();
    // Say the current pack is 5 to 9 and sticker 2 is available again. It counts when the event
    // waits for the full level, but not when packs are collected one by one.
    const int first = WaitForFullLevelBeforeOpen() ? 0 : pack.First;
    for (const auto& [index, available] : _levelSceneParametres->AvailableToSpawn)
        if (index >= first && index <= pack.Last && available > 0)
            return true;
    return false;
}

int BaseDeliveryMapEventController::BaseStickersOfPackOnField() const {
    const Pack pack = CurrentPack();
    int sum = 0;
    // Counts base stickers within the pack's range; those of other packs are left out, which
    // SpawnPreview relies on to measure its progress. The sum saturates instead of overflowing.
    for (const auto& [index, count] : _levelSceneParametres->BaseStickersOnField)
        if (index >= pack.First && index <= pack.Last)
            sum = SaturatingAdd(sum, count);
    return sum;
}

bool BaseDeliveryMapEventController::IsFullLevelCollected() const {
    return _levelSceneParametres && CompletedCount() == _levelSceneParametres->UniqueStickersOnLevelCount;
}

bool BaseDeliveryMapEventController::IsCollectionTargetReached() const {
    // Indexes start at 0 while the count starts at 1, so a pack that ends at index 9 is reached at
    // 10 completed stickers. Without chapters the whole level is the target.
    if (!WaitForFullLevelBeforeOpen() && _levelSceneParametres->EventChapterController().HasChapters())
        return CompletedCount() == CurrentPack().Last + 1;
    return IsFullLevelCollected();
}

bool BaseDeliveryMapEventController::IsCurrentPackCollected() const {
    // A target of -1 means that no pack is being tracked. Without the first test, every count
    // would pass as having reached it.
    return _currentPackTargetCompletedStickers >= 0 && CompletedCount() >= _currentPackTargetCompletedStickers;
}

bool BaseDeliveryMapEventController::IsBoardFull() const {
    return _gameManager->ItemManager->FieldObjectHolder->IsMaxStickersInField();
}

const BattlePassLevel* BaseDeliveryMapEventController::RewardOfSend(int sent) const {
    const std::vector<BattlePassLevel>& rewards = _eventConfig->BattlePassConfig.Levels;
    if (rewards.empty())
        return nullptr;
    // Rewards repeat in a cycle: with three of them, sends 1, 2, 3 and 4 take indexes 0, 1, 2 and
    // 0. A count of 0 also takes the first one.
    return &rewards[static_cast<std::size_t>(std::max(0, sent - 1)) % rewards.size()];
}

// The board's reports.

void BaseDeliveryMapEventController::OnMerge() {
    if (DeliveryEventButton->State() == StateDeliveryButton::WaitingCollectStickers || WaitForFullLevelBeforeOpen())
        NextCreateChapterSticker();
    // With a setting of 3, three merges bring the counter down to 0, and the fourth drops a key
    // sticker and refills it. A setting of 0 drops one at every merge.
    if (_mergeCounter > 0) {
        --_mergeCounter;
        return;
    }
    _gameManager->ItemManager->SpawnItem({.Type = ItemType::KeySticker, .StepsCount = KeyStickerStepsCount()});
    _mergeCounter = _eventConfig->MergesPerStickerDrop;
}

void BaseDeliveryMapEventController::NextCreateChapterSticker() {
    // With nothing left, the level would only refuse.
    if (IsBoardFull() || !_deliveryEventProperties->IsCollectingStickers || !_gameManager->ActiveStickerSpawning ||
        !HasStickersToSpawn())
        return;
    SpawnPackSticker();
    // Asked again because the sticker just spawned may have filled the board or been the last one
    // available.
    if (!IsBoardFull() && !HasStickersToSpawn())
        Start(*this, Advance());
}

void BaseDeliveryMapEventController::SpawnPackSticker() const {
    _gameManager->ItemManager->SpawnStickerAndRecalc(_levelSceneParametres->Id(), false, false, EventName(),
                                                     PackStickerStep, ItemResourceType::Energy);
}

// Serves events that wait for the full level; the others stop collecting through
// OnCompletedChapterOrLevel.
void BaseDeliveryMapEventController::OnCompleteSticker(const StickerId& sticker) {
    if (sticker.ParentEvent != EventName() || !WaitForFullLevelBeforeOpen())
        return;
    // The full level is tested first, since its last sticker may also complete a tracked pack.
    // Here the flag is switched on, while a finished pack switches it off.
    if (IsFullLevelCollected()) {
        _deliveryEventProperties->IsCollectingStickers = true;
        DeliveryEventButton->LevelCardView->CompleteMergingVisual();
        DeliveryEventButton->UpdateState();
    } else if (TrackCurrentPackCollection() && IsCurrentPackCollected()) {
        StopCollecting();
    }
}

void BaseDeliveryMapEventController::OnCompletedChapterOrLevel() {
    if (DeliveryEventButton->State() == StateDeliveryButton::WaitingCollectStickers && IsCollectionTargetReached())
        StopCollecting();
}

void BaseDeliveryMapEventController::OnStickerStick(const StickerId&) {
    // Compares stickers stuck in the picture, not merged ones: the run ends when the picture is
    // whole.
    if (std::ssize(_levelSceneParametres->StickerInPicture) != _levelSceneParametres->UniqueStickersOnLevelCount)
        return;
    DeliveryEventButton->RemoveActivity();
    _deliveryEventProperties->IsCollectingStickers = false;
    EventEnded();
}

void BaseDeliveryMapEventController::StopCollecting() {
    DeliveryEventButton->RemoveActivity();
    _deliveryEventProperties->IsCollectingStickers = false;
    DeliveryEventButton->UpdateState();
}

void BaseDeliveryMapEventController::CheatCompleteLevel() {
    if (!Initialized() || !_levelSceneParametres)
        return;
    _levelSceneParametres->DebugCompleteLevel();
    // As when the last sticker is stuck, so that the next run starts with its send timer and collection clear.
    DeliveryEventButton->RemoveActivity();
    _deliveryEventProperties->IsCollectingStickers = false;
    EventEnded();
    UpdateData();
    _gameManager->RestartGame({});
}

void BaseDeliveryMapEventController::CheatCompleteCurrentPack() {
    if (!Initialized() || !_levelSceneParametres)
        return;
    _levelSceneParametres->DebugCompleteCurrentChapter();
    DeliveryEventButton->LevelCardView->CompleteMergingVisual();
    _deliveryEventProperties->IsCollectingStickers = false;
    DeliveryEventButton->RemoveActivity();
    // Completing a pack ends the run only if it also made the picture whole; otherwise the event
    // carries on with its button refreshed.
    if (std::ssize(_levelSceneParametres->StickerInPicture) >= _levelSceneParametres->UniqueStickersOnLevelCount)
        EventEnded();
    DeliveryEventButton->UpdateState();
    UpdateData();
}

void BaseDeliveryMapEventController::EventEnded() {
    // The timer, the last sticker and the cheats can all lead here, and the finished mark keeps a
    // second arrival from ending the run twice. Before Init there is no record to close.
    if (!_eventProperty || _eventProperty->Finished)
        return;
    _gameManager->EventEnded(*_eventProperty, _levelSceneParametres->Id());
    _eventProperty->Finished = true;
}

// The pack.

void BaseDeliveryMapEventController::OpenReward() {
    _rewardPopup->ShowRewardPopup(*this, RewardOfSend(_deliveryEventProperties->CountSendPackStickers),
                                  GetRewardStickersCount());
}

void BaseDeliveryMapEventController::GetReward() {
    _deliveryEventProperties->IsCollectingStickers = ContinueCollectingStickersAfterReward();
    // Worked out before the new stickers drop. In a level of 12 with packs of 5, 5 completed gives
    // a target of 10, while 9 completed gives 12, since 14 would be out of reach.
    _currentPackTargetCompletedStickers =
        WaitForFullLevelBeforeOpen()
            ? std::min(_levelSceneParametres->UniqueStickersOnLevelCount, CompletedCount() + GetCountStickers())
            : -1;
    SpawnAllChapterStickers();
    if ((RemoveDeliveryActivityAfterReward() || !ContinueCollectingStickersAfterReward()) && !IsFullLevelCollected())
        DeliveryEventButton->RemoveActivity();
    DeliveryEventButton->UpdateState();
}

void BaseDeliveryMapEventController::SpawnAllChapterStickers() {
    // The routine spreads the drop over time, and GetReward goes on without waiting for it.
    Start(*this, SpawnPack());
}

Routine BaseDeliveryMapEventController::SpawnPack() {
    const int maximum = _gameManager->ItemManager->FieldObjectHolder->MaxCountStickersInField();
    // The field's capacity bounds the number of attempts, so the loop ends even if spawning leaves
    // the board and the available stickers unchanged.
    for (int i = 0; i < maximum; ++i) {
        // A full board leaves the routine without advancing, whereas running out of stickers
        // breaks the loop and goes on to the step after it.
        if (IsBoardFull())
            co_return;
        if (!HasStickersToSpawn())
            break;
        co_await Until([this] { return _gameManager->ActiveStickerSpawning; });
        // The wait can last many frames, in which the board may have filled up.
        if (IsBoardFull())
            co_return;
        SpawnPackSticker();
        co_await Seconds(SpawnPauseSeconds);
    }
    // Both conditions are asked again because the loop can also end by using up its attempts.
    if (!IsBoardFull() && !HasStickersToSpawn()) {
        co_await Start(*this, Advance());
        co_await NextFrame();
    }
}

Routine BaseDeliveryMapEventController::Advance() {
    // Merges and SpawnPack can both start this routine. The flag lets one through at a time, so
    // that a chapter is not skipped while a preview is still dropping.
    if (_previewStickerDropInProgress || IsBoardFull() || HasStickersToSpawn())
        co_return;
    _previewStickerDropInProgress = true;
    if (OnRewardPackDropped())
        co_await Start(*this, SpawnPreview());
    _previewStickerDropInProgress = false;
}

bool BaseDeliveryMapEventController::OnRewardPackDropped() {
    const ChapterController& chapters = _levelSceneParametres->EventChapterController();
    // The last chapter has no successor: with four chapters, index 3 stays where it is. The result
    // tells Advance whether there is a new pack to preview.
    if (!AdvanceEventChapterAfterRewardDrop() || IsFullLevelCollected() || !chapters.HasChapters() ||
        chapters.CurrentChapter() >= std::ssize(chapters.Chapters) - 1)
        return false;
    _levelSceneParametres->NextChapter();
    // Must follow the change of chapter, so that the runtime data is worked out for the new pack.
    _gameManager->ItemManager->RecalculateRuntimeData();
    DeliveryEventButton->UpdateState();
    return true;
}

Routine BaseDeliveryMapEventController::SpawnPreview() {
    const float fraction = NextPackPreviewStickerFraction();
    if (fraction <= 0 || IsFullLevelCollected())
        co_return;
    const int index = std::clamp(CurrentPack().First, 0, _levelSceneParametres->UniqueStickersOnLevelCount - 1);
    const int steps = _levelSceneParametres->GetCurrentStickerSteps(index);
    // Rounded up, so that a small fraction still drops something: 0.3 of 8 base stickers is 2.4
    // and becomes 3.
    const int target =
        static_cast<int>(std::ceil(fraction * static_cast<float>(MergeCalculator::GetBaseStickersCountByStep(steps))));
    const int maximum = _gameManager->ItemManager->FieldObjectHolder->MaxCountStickersInField();
    for (int i = 0, spawned = 0; i < maximum && spawned < target && !IsBoardFull() && HasStickersToSpawn(); ++i) {
        const int before = BaseStickersOfPackOnField();
        co_await Until([this] { return _gameManager->ActiveStickerSpawning; });
        SpawnPackSticker();
        const int after = BaseStickersOfPackOnField();
        // Progress is measured on the field and not by calls: going from 2 to 4 counts as two. A
        // spawn that adds nothing to this pack ends the preview, even if a sticker of an earlier
        // pack came out.
        if (after <= before)
            co_return;
        spawned += after - before;
        co_await Seconds(SpawnPauseSeconds);
    }
}

// What the button and the HUD ask.

bool BaseDeliveryMapEventController::ShouldShowStickerBookState(bool sendTimerCompleted) const {
    // Waiting for the full level ignores the send timer; collecting by packs needs both the
    // finished timer and the flag.
    if (WaitForFullLevelBeforeOpen())
        return IsFullLevelCollected();
    return sendTimerCompleted && _deliveryEventProperties->IsCollectingStickers;
}

void BaseDeliveryMapEventController::OnKeyStickerBlackVisualMerged() const {
    if (_initialized && DeliveryEventButton->IsShowed())
        DeliveryEventButton->RotateButton(true);
}

void BaseDeliveryMapEventController::Open() {
    const bool ready =
        WaitForFullLevelBeforeOpen() ? IsFullLevelCollected() : CompletedCount() == CurrentPack().Last + 1;
    // A tap before the target is reached does nothing.
    if (ready)
        _gameManager->OpenStickerBookEvent(_levelSceneParametres, BookStateType::StickingStickers);
}

std::string BaseDeliveryMapEventController::GetText() const {
    if (!_initialized)
        return {};
    const int completed = CompletedCount();
    const int unique = _levelSceneParametres->UniqueStickersOnLevelCount;
    if (WaitForFullLevelBeforeOpen() || !_levelSceneParametres->EventChapterController().HasChapters())
        return StickItText(completed, 0, unique - 1);
    const Pack pack = CurrentPack();
    return StickItText(completed, pack.First, pack.Last);
}

Vec3 BaseDeliveryMapEventController::GetCompleteStickerPosition() const {
    // The button lies in the interface and the stickers fly in the world, so its screen point is
    // converted. This needs the container that Init stores.
    return _core->Camera->ScreenToWorld(Vec3(ScreenPointOf(DeliveryEventButton->Node()), 0));
}

void BaseDeliveryMapEventController::DisableEvent() {
    // The delivery events can share one button, so a disabled event must not hide it while it
    // serves another controller.
    if (!DeliveryEventButton->IsServingAnother(*this))
        DeliveryEventButton->Node().SetActive(false);
}

Ref<LevelCardView> BaseDeliveryMapEventController::TryGetLevelCardView() const {
    return DeliveryEventButton->LevelCardView;
}

int BaseDeliveryMapEventController::GetCompletedStickersCount() const {
    // Gives 0 as long as no level has been built, for example for a locked event.
    return _levelSceneParametres ? static_cast<int>(_levelSceneParametres->StickerInPicture.size()) : 0;
}

void BaseDeliveryMapEventController::Locked(int levelsToUnlock) {
    if (DeliveryEventButton->IsServingAnother(*this))
        return;
    DeliveryEventButton->Node().SetActive(true);
    DeliveryEventButton->Locked(levelsToUnlock);
}

int BaseDeliveryMapEventController::CalculationCountKeyStickers() const {
    // A merged key counts for all the base stickers its step stands for, so merging keys does not
    // lower the total as a plain count of objects would.
    int sum = 0;
    for (const Ref<Sticker>& key : _gameManager->ItemManager->FieldObjectHolder->GetAllKeyStickers())
        sum = SaturatingAdd(sum, MergeCalculator::GetBaseStickersCountByStep(key->CurrentSpriteIndex()));
    Logger::ErrorBy(*this, fmt::format("Found {} key stickers", sum));
    return sum;
}

void BaseDeliveryMapEventController::ResetMergeCounter() {
    // Starts the countdown to the next key sticker afresh; it reads the stored entry, so Init must
    // have run.
    _mergeCounter = _eventConfig->MergesPerStickerDrop;
}

} // namespace game
