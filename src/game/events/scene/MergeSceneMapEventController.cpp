/*
 * Runs the scene event around one special level: it sets up the level's card, the reward track and
 * the pass windows, and moves the player between board, sticker book and pass. Init decides
 * whether the event runs at all, and the flag it sets gates the pass and the refreshes. Sticker
 * changes, reward claims and cheats all end in UpdateData, which pushes the current state to the
 * pass views and the enter button. Progress is read from the level each time, from two separate
 * sets: stickers completed on the board and stickers stuck in the picture.
 */
#include "game/events/scene/MergeSceneMapEventController.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "game/board/cards/LevelCardView.h"
#include "game/board/hud/EventCardPanel.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/items/StickerId.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/collections/EnumerableExtensions.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/EventsSetup.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/screens/GameState.h"
#include "game/events/StagedTutorialPopup.h"
#include "game/events/scene/BattlePassEventController.h"
#include "game/events/scene/SceneEventViews.h"

namespace game {
namespace {

constexpr int EventStickerStep = 2;

} // namespace

void MergeSceneMapEventController::Init(CoreContainer& core, const EventConfig& eventConfig,
                                        Owned<StringActivityWrap> activity, EventProperty& eventProperty) {
    _core = core;
    _gameManager = core.GameManager;
    _popupManager = _gameManager->UIHolder->PopupManager;
    _eventCardPanel = _gameManager->UIHolder->GamePanel->EventCardPanel;
    _eventConfig = &eventConfig;
    // Ownership moves here first, because the reward track set up below keeps a pointer to this
    // activity.
    CurrentActivity = std::move(activity);
    _eventProperty = &eventProperty;
    const Ref<LevelWrap> wrap =
        _gameManager->LevelsProvider->GetSpecialLevelWrap(LevelToPlay(core.Save(), eventConfig, eventProperty));
    // Leaving here keeps the level null and the flag false, so later refreshes and pass calls do
    // nothing.
    if (!wrap || !wrap->SceneParameters) {
        Logger::ErrorBy(*this, "The event's level cannot be built, so the event stays off");
        return DisableEvent();
    }
    _level = wrap->SceneParameters.get();
    // Until this is set, BattlePass() returns null and UpdateData returns at once.
    _initialized = true;
    LevelCardView& card = *_eventCardPanel->LevelCardView;
    card.Init(core);
    card.SetupCart(*wrap, EventName::SceneMapEvent, EventStickerStep, ItemResourceType::EventEnergy, false);
    _eventCardPanel->BackButton->OnClick.Subscribe(*this, &MergeSceneMapEventController::Back);

    // The track is initialized before the pass window receives it, since the window's setup is
    // handed a track that must already know its config and data.
    _battlePass->Init(core, *this, eventConfig.BattlePassConfig, eventProperty.BattlePass, *CurrentActivity);
    _popupManager->EventBattlePassUI->SetupEvent(*_battlePass, *_level->Level);
    for (const Ref<MapEventBattlePassPanel>& panel :
         {_popupManager->MapEventBattlePassPanel, _popupManager->StickingBattlePassPanel})
        panel->Init(core, *this, *_level->Level);
    ShowEnterButton();
    _enterButton->Init(core, *this);
}

// The configuration leaves the event off when its pass is switched off or empty, so a running event has one.
bool MergeSceneMapEventController::HasPass() const {
    return _initialized;
}

// Callers must expect null until Init has succeeded.
Ref<BattlePassEventController> MergeSceneMapEventController::BattlePass() const {
    return HasPass() ? _battlePass : nullptr;
}

// Without an activity the run does not count as ended, so the enter button would be shown.
bool MergeSceneMapEventController::HasRunEnded() const {
    return CurrentActivity && CurrentActivity->GetCurrentState() == WaitActivityWrapState::Completed;
}

// An ended run stays hidden until the next load starts another.
void MergeSceneMapEventController::ShowEnterButton() const {
    _enterButton->Node().SetActive(!HasRunEnded());
}

// Counts stickers stuck in the picture, so a level completed on the board but not yet stuck is
// unfinished. Without a level the answer is false.
bool MergeSceneMapEventController::EventIsFullyCompleted() const {
    return _level && std::ssize(_level->StickerInPicture) >= _level->UniqueStickersOnLevelCount;
}

void MergeSceneMapEventController::SetupDefault() {
    if (HasPass()) {
        _popupManager->EventBattlePassUI->Close();
        _popupManager->MapEventBattlePassPanel->Open();
        _popupManager->StickingBattlePassPanel->Close();
    }
    _enterButton->Node().SetActive(false);
    // A reference into the save: 0 means not shown yet, and writing 1 makes the popup open once
    // only.
    int& tutorial = _core->Save().TutorialsProperties.EventScenePopupTutorial;
    if (tutorial == 0) {
        tutorial = 1;
        _popupManager->SceneEventTutorialPopup->Open();
    }
    // Runs last, so that the panel just opened shows current figures.
    UpdateData();
}

void MergeSceneMapEventController::UpdateData() {
    if (!_initialized)
        return;
    if (HasPass()) {
        _popupManager->MapEventBattlePassPanel->UpdateInfo(*this);
        _popupManager->EventBattlePassUI->SetupEvent(*_battlePass, *_level->Level);
        _popupManager->StickingBattlePassPanel->UpdateInfo(*this);
    }
    _enterButton->UpdateData();
}

void MergeSceneMapEventController::CheatCompleteLevel() {
    if (!_initialized || !_level)
        return;
    _level->DebugCompleteMerging();
    UpdateData();
}

// Besides the level's data, the card needs its own call to show the finished merging. The
// whole-level cheat above makes no such call.
void MergeSceneMapEventController::CheatCompleteCurrentPack() {
    if (!_initialized || !_level)
        return;
    _level->DebugCompleteCurrentChapter();
    _eventCardPanel->LevelCardView->CompleteMergingVisual();
    UpdateData();
}

void MergeSceneMapEventController::OnStickerStick(const StickerId& sticker) {
    // Only the level is compared, not its play-through.
    if (_level && sticker.LevelId() == _level->Id().Id)
        UpdateData();
}

// A sticker completed on the board changes the progress shown just as a stuck one does, so both
// take the same path and the same level check.
void MergeSceneMapEventController::OnCompleteSticker(const StickerId& sticker) {
    OnStickerStick(sticker);
}

void MergeSceneMapEventController::ClosePass() const {
    if (!HasPass())
        return;
    _popupManager->EventBattlePassUI->Close();
    _popupManager->MapEventBattlePassPanel->Close();
    _popupManager->StickingBattlePassPanel->Close();
}

void MergeSceneMapEventController::LeaveBoard() {
    ClosePass();
    ShowEnterButton();
}

void MergeSceneMapEventController::Back() {
    // The state change and the closing of the pass views are handed to the loading controller as
    // one step, with the game state entered first.
    _gameManager->UIHolder->LoadingController->StartLoading({*this, [this] {
                                                                 _gameManager->EnterState<GameState>();
                                                                 LeaveBoard();
                                                             }});
}

void MergeSceneMapEventController::EventEnded() {
    Back();
    _gameManager->EventEnded(*_eventProperty, _level->Id());
    _enterButton->End();
}

// The button is made visible even while locked, so that it can show how many levels remain.
void MergeSceneMapEventController::Locked(int levelsToUnlock) {
    _enterButton->Node().SetActive(true);
    _enterButton->Lock(levelsToUnlock);
}

void MergeSceneMapEventController::DisableEvent() {
    _enterButton->Node().SetActive(false);
}

void MergeSceneMapEventController::OpenStickIt() {
    if (!HasPass())
        return;
    _popupManager->EventBattlePassUI->Close();
    // Completed stickers that are not stuck yet take precedence. With 12 unique stickers, 5
    // completed and 3 stuck opens sticking; 5 and the same 5 stuck shows the incomplete picture;
    // all 12 stuck shows the complete one.
    const bool allStuck = ConditionHelper::SameSet(_level->CompletedStickers(), _level->StickerInPicture);
    const BookStateType state = !allStuck ? BookStateType::StickingOnlyCompleteStickers
                                : std::ssize(_level->StickerInPicture) < _level->UniqueStickersOnLevelCount
                                    ? BookStateType::ShowIncompleteSticking
                                    : BookStateType::ShowCompletePicture;
    // The state is captured by value because the callback may outlive this call. The sticking
    // panel opens only when there is something to stick.
    _gameManager->OpenStickerBookEvent(_level, state, {*this, [this, state] {
                                                           if (state == BookStateType::StickingOnlyCompleteStickers)
                                                               _popupManager->StickingBattlePassPanel->Open();
                                                       }});
    _popupManager->MapEventBattlePassPanel->Close();
}

void MergeSceneMapEventController::OpenBattlePass() {
    if (HasPass())
        _popupManager->EventBattlePassUI->Open();
}

// True while the completed and stuck sets differ, the same test by which OpenStickIt chooses
// sticking.
bool MergeSceneMapEventController::HasStickerBookProgress() const {
    return _level && !ConditionHelper::SameSet(_level->CompletedStickers(), _level->StickerInPicture);
}

bool MergeSceneMapEventController::HasBattlePassProgress() const {
    return HasPass() && _battlePass->HasRewardsToClaim();
}

std::string MergeSceneMapEventController::GetText() const {
    return _initialized ? ChapterProgressText(*_level) : std::string();
}

// Measures stickers completed on the board, not those stuck, as a fraction of the current chapter,
// or of the whole level when it has no chapters. No level gives 0, and a level without stickers
// gives 1 rather than dividing by zero.
float MergeSceneMapEventController::GetProgress() const {
    if (!_level)
        return 0;
    const ChapterController& chapters = _level->EventChapterController();
    const int completed = _level->CompletedStickersCount();
    if (!chapters.HasChapters())
        return _level->UniqueStickersOnLevelCount > 0
                   ? static_cast<float>(completed) / static_cast<float>(_level->UniqueStickersOnLevelCount)
                   : 1.0f;
    const int first = chapters.GetCurrentChapterFirstIndex();
    const int last = chapters.GetCurrentChapterLastIndex();
    // Both chapter indexes are inclusive, hence the + 1. With first 4, last 7 and 6 completed this
    // is (6 - 4) / (7 - 4 + 1) = 0.5.
    return static_cast<float>(completed - first) / static_cast<float>(last - first + 1);
}

// The card lives in screen space, so its point goes through the camera to get a world position.
Vec3 MergeSceneMapEventController::GetCompleteStickerPosition() const {
    return _core->Camera->ScreenToWorld(Vec3(ScreenPointOf(_eventCardPanel->LevelCardView->Node()), 0));
}

// Null before Init has fetched the card panel.
Ref<LevelCardView> MergeSceneMapEventController::TryGetLevelCardView() const {
    return _eventCardPanel ? _eventCardPanel->LevelCardView : nullptr;
}

// Returns the stickers stuck in the picture, not those completed on the board; the reward track's
// level rests on this number. Without a level it is 0.
int MergeSceneMapEventController::GetCompletedStickersCount() const {
    return _level ? static_cast<int>(_level->StickerInPicture.size()) : 0;
}

} // namespace game
