/*
 * Drives the widgets of the scene event: the entry button, the rows and window of the pass, and
 * the small panel beside the board. The views keep little of their own: they ask the event and
 * pass controllers for level, progress and claims whenever they are refreshed, and turn taps into
 * calls back to them. Init hands a view its core or controller and has to come before its other
 * calls; where it may run again, a flag keeps the click handlers from being subscribed twice. The
 * time left is read on every Update, while the rest changes when a caller refreshes the view.
 */
#include "game/events/scene/SceneEventViews.h"

#include "engine/base/Global.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/board/levels/Level.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/widgets/Sizers.h"
#include "game/core/config/EventsSetup.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/screens/SceneEventState.h"
#include "game/events/scene/BattlePassEventController.h"
#include "game/events/scene/MergeSceneMapEventController.h"
#include "game/shop/catalogue/ProductValues.h"
#include "game/shop/catalogue/PurchaseService.h"

namespace game {
namespace {

/// Fills a bar and its "{0}/{1}" text; a level of no length is full.
void ShowProgress(Slider& slider, Label& text, std::pair<int, int> progress) {
    // The pair is the progress inside the level and the level's length. 3 of 12 fills a quarter
    // and reads "3/12"; 15 of 12 is held at a full bar, though the text still reads "15/12".
    // Testing the length first also avoids a division by zero.
    const auto [inside, length] = progress;
    slider.SetNormalizedValue(
        length > 0 ? std::clamp(static_cast<float>(inside) / static_cast<float>(length), 0.0f, 1.0f) : 1.0f);
    text.SetText(fmt::format("{}/{}", inside, length));
}

// Gives nothing unless the timer is in progress, so callers leave the label at its last text
// instead of blanking it. A running timer without a remaining time counts as 0 seconds.
std::optional<std::string> TimeLeftOf(const StringActivityWrap& timer) {
    if (timer.GetCurrentState() != WaitActivityWrapState::InProgress)
        return std::nullopt;
    return TimeFormatter::FormatTimeMedium(timer.GetRemainingSeconds().value_or(0));
}

} // namespace

// With three chapter pictures, pass level 1 takes index 1, level 7 is held at index 2 and a
// negative level at 0. A level without chapter pictures gives its single sprite, and that early
// return also keeps clamp from getting an upper bound of -1, below its lower one.
Sprite PassLevelPicture(const Level& level, int passLevel) {
    const std::vector<Sprite>& pictures = level.SdfLevelSpriteChapter;
    if (pictures.empty())
        return level.SdfLevelSprite;
    return pictures[static_cast<std::size_t>(std::clamp(passLevel, 0, static_cast<int>(pictures.size()) - 1))];
}

// The entry button.

void SceneEventEnterButton::Init(CoreContainer& core, MergeSceneMapEventController& event) {
    _core = core;
    _event = event;
    UpdateData();
    UpdateFinger();
    // exchange returns the old flag, so this block runs on the first Init only; a later Init still
    // takes the new controller and redraws.
    if (!std::exchange(_bound, true)) {
        _button->OnClick.Subscribe(*this, &SceneEventEnterButton::Click);
        if (event.Initialized() && event.CurrentActivity)
            event.CurrentActivity->OnComplete.Subscribe(*this, &SceneEventEnterButton::End);
    }
    // The tile is hidden until at least one unique level is completed. Init only hides the node
    // here and never shows it again.
    if (core.GameManager->LevelsProvider->CompletedUniqLevelsCount() <= 0)
        Node().SetActive(false);
}

void SceneEventEnterButton::UpdateData() {
    // Until the event is running the tile keeps the look it has, for instance the one set by Lock.
    if (!_event || !_event->Initialized())
        return;
    // A completed event shows a fixed word and a full bar, whatever GetText and GetProgress would
    // give.
    const bool done = _event->EventIsFullyCompleted();
    _progressText->SetText(done ? std::string("Completed") : _event->GetText());
    _progressSlider->SetNormalizedValue(done ? 1.0f : std::clamp(_event->GetProgress(), 0.0f, 1.0f));
    // Reverses the panel switches made by Lock, so the tile can go from locked to open without
    // being rebuilt.
    _lockedPanel->SetActive(false);
    _activePanel->SetActive(true);
    _unlockedPanel->SetActive(true);
    _actionBubble->SetActive(_event->HasBattlePassProgress() || _event->HasStickerBookProgress());
    UpdateFinger();
}

void SceneEventEnterButton::UpdateFinger() const {
    // The hint needs a running, uncompleted event and a preference that still reads 0. Click
    // stores 1, so after the first tap the hand does not come back.
    const bool shown = _event && _event->Initialized() && !_event->EventIsFullyCompleted() &&
                       Service<Preferences>().GetInt(ClickedPreference) == 0;
    _finger->SetActive(shown);
}

void SceneEventEnterButton::Click() {
    if (!_event || !_event->Initialized())
        return;
    Preferences& preferences = Service<Preferences>();
    // Flushed at once, before the loading starts, so that the mark does not depend on a later
    // write.
    preferences.SetInt(ClickedPreference, 1);
    preferences.Flush();
    _finger->SetActive(false);
    // The state is entered from the callback given to the loading controller, not directly by the
    // tap.
    _core->GameManager->UIHolder->LoadingController->StartLoading(
        {*this, [this] { _core->GameManager->EnterState<SceneEventState>(); }});
}

void SceneEventEnterButton::Lock(int levelsToUnlock) {
    _lockedPanel->SetActive(true);
    _activePanel->SetActive(false);
    _unlockedPanel->SetActive(false);
    // The bubble and the hand invite a tap on an open event, so they go together with the open
    // face.
    _actionBubble->SetActive(false);
    _finger->SetActive(false);
    _waitText->SetText(fmt::format("Levels to unlock {}", levelsToUnlock));
}

void SceneEventEnterButton::End() {
    _finger->SetActive(false);
    Node().SetActive(false);
}

// The pass window's cells and rows.

void BattlePassRewardButton::Setup(int count, Sprite icon) {
    _count->SetText(fmt::format("{}", count));
    _icon->SetSprite(std::move(icon));
}

void BattlePassRewardButton::SetLock(bool locked) const {
    if (_lockImage)
        _lockImage->SetActive(locked);
}

void BattlePassRewardButton::SetState(ButtonState state, bool lockIcon) {
    _state = state;
    // The lock icon is separate from the state, because a paid cell can be locked without showing
    // one. The lines below first clear every mark and then add those of the new state, so a reused
    // cell keeps nothing from its last one.
    _lockImage->SetActive(lockIcon);
    _resource->SetLocalScale(Vec3(1.2f));
    _blockingImage->SetActive(false);
    _claimImage->SetActive(false);
    _claimedImage->SetActive(false);
    // Only an unlocked cell takes a tap, so a claimed reward cannot be claimed again through its
    // button.
    ClaimButton->SetInteractable(state == ButtonState::Unlocked);
    if (state == ButtonState::Claimed) {
        _claimedImage->SetActive(true);
        _blockingImage->SetActive(true);
    } else if (state == ButtonState::Unlocked) {
        _claimImage->SetActive(true);
        _resource->SetLocalScale(Vec3(1));
    }
}

void PassLevelView::Init(CoreContainer& core) {
    _core = core;
    // SetupRewards calls Init on every refresh, but the handlers are bound once. They read the
    // pass and the level when tapped, so they follow whatever Setup stored last.
    if (std::exchange(_bound, true))
        return;
    _freeReward->ClaimButton->OnClick.Subscribe(
        *this, [this] { _pass->ClaimFree(_currentLevelNormalized, ScreenPointOf(_freeReward->ClaimButton->Node())); });
    _paidReward->ClaimButton->OnClick.Subscribe(
        *this, [this] { _pass->ClaimPaid(_currentLevelNormalized, ScreenPointOf(_paidReward->ClaimButton->Node())); });
}

void PassLevelView::Setup(const BattlePassLevel& level, int levelNumber, BattlePassEventController& pass) {
    _pass = pass;
    // Players see levels from 1 and the pass counts them from 0: the row numbered 5 claims level
    // 4.
    _currentLevelNormalized = levelNumber - 1;
    _levelNumber->SetText(fmt::format("{}", levelNumber));
    const IconAssetsService& icons = *_core->GameManager->IconAssetsService;
    // A cell shows only the first item of its reward, with 0 when that item has no count. An empty
    // reward leaves the cell as it was.
    for (const auto& [cell, contents] :
         {std::pair(_freeReward, &level.FreeContents), std::pair(_paidReward, &level.PaidContents)})
        if (!contents->empty())
            cell->Setup(ProductExtensions::ContentCount(contents->front()).value_or(0),
                        icons.GetSpriteByType(PurchaseService::GetItemResourceType(contents->front().Type)));
}

void PassLevelView::SetState(bool locked, bool claimedFree, bool claimedPaid) const {
    using enum BattlePassRewardButton::ButtonState;
    // Locked outranks both claimed flags. Only the free cell gets the lock icon.
    _freeReward->SetState(locked ? Locked : claimedFree ? Claimed : Unlocked, locked);
    _paidReward->SetState(locked ? Locked : claimedPaid ? Claimed : Unlocked, false);
}

// The pass window.

void EventBattlePassUI::Init(CoreContainer& core) {
    _core = core;
    InitOverlayWindow();
}

void EventBattlePassUI::SetupEvent(BattlePassEventController& pass, const Level& level) {
    _pass = pass;
    _headerText->SetText(level.LevelName);
    _levelIcon->SetSprite(PassLevelPicture(level, pass.CurrentLevel()));
    _currentLevelText->SetText(fmt::format("{}", pass.CurrentLevel() + 1));
    _completedPanel->SetActive(pass.Completed());
    _progressPanel->SetActive(!pass.Completed());
    // A closed window skips its rows here, since Open builds them from the current pass.
    if (OpenedOrOpening(GetPopUpState()))
        SetupRewards();
    ShowProgress(*_levelProgressSlider, *_levelProgressText, pass.GetLevelProgress());
    _initialized = true;

    int& tutorial = _core->Save().TutorialsProperties.EventSceneBattlePassTutorial;
    // The hand points at the first free reward while level 0 is passed but unclaimed. Otherwise a
    // tutorial at step 1, set by MapEventBattlePassPanel::OpenBattlePass, moves on to step 2 and
    // the hand goes.
    if (!pass.ClaimedFree(0) && pass.CurrentLevel() > 0) {
        _getRewardTutorial->SetActive(true);
    } else if (tutorial == 1) {
        tutorial = 2;
        _getRewardTutorial->SetActive(false);
    }
}

// The rows are built when the window opens: a row a level reached and ten more, kept for a window that most boards
// never open, would grow with every level of the pass.
void EventBattlePassUI::Open(Action onOpen) {
    if (_pass)
        SetupRewards();
    OverlayWindow::Open(std::move(onOpen));
}

void EventBattlePassUI::SetupRewards() {
    const auto& levels = _pass->Config().Levels;
    const int reached = _pass->CurrentLevel();
    // With 4 levels reached out of 30 this makes 14 rows; with 25 reached it stops at 30, so
    // levels[index] stays in range.
    const int count = std::min(reached + ShowNextLevelCount, static_cast<int>(levels.size()));
    for (int number = 1; number <= count; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        // Rows are kept and reused by index. The index grows by one a turn, so at most one row is
        // missing each time.
        if (index >= _levelViews.size())
            _levelViews.push_back(_rowTemplate.Instantiate(_scrollContent));
        PassLevelView& row = *_levelViews[index];
        row.Node().SetActive(true);
        row.Init(*_core);
        row.Setup(levels[index], number, *_pass);
        const int level = number - 1;
        // A current level of 3 means that levels 0, 1 and 2 are done: rows 1 to 3 can be claimed,
        // and row 4, still in progress, is locked.
        if (level < reached)
            row.SetState(false, _pass->ClaimedFree(level), _pass->ClaimedPaid(level));
        else
            row.SetState(true, false, false);
    }
    // Rows left over from a longer list are hidden, not destroyed, and shown again when needed.
    for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < _levelViews.size(); ++i)
        _levelViews[i]->Node().SetActive(false);
    // The track runs down the rows' numbers, filled through the rows reached.
    _trackUpdater->UpdateView(std::max(count - 1, 0));
    // The upper end is at least 1, so the range is not empty without rows. With 14 rows and 4
    // reached the fill covers 4/14 of the track, which is the first four rows.
    _trackSlider->SetRange(0, static_cast<float>(count < 2 ? 1 : count));
    _trackSlider->SetValue(static_cast<float>(reached));
}

void EventBattlePassUI::Update() {
    if (_initialized && _pass)
        if (const auto left = TimeLeftOf(_pass->CurrentActivity()))
            _timerText->SetText(*left);
}

// The panels.

void MapEventBattlePassPanel::Init(CoreContainer& core, MergeSceneMapEventController& event, const Level& level) {
    _event = event;
    _save = &core.Save();
    // With the pass switched off, the picture is that of pass level 0.
    _levelImage->SetSprite(PassLevelPicture(level, event.BattlePass() ? event.BattlePass()->CurrentLevel() : 0));
    // The window set-up and the two subscriptions happen once, while the picture and the figures
    // are refreshed on each Init.
    if (!std::exchange(_bound, true)) {
        InitOverlayWindow();
        _stickItButton->OnClick.Subscribe(*this, &MapEventBattlePassPanel::OpenStickIt);
        _passButton->OnClick.Subscribe(*this, &MapEventBattlePassPanel::OpenBattlePass);
    }
    UpdateInfo(event);
    _initialized = true;
}

void MapEventBattlePassPanel::UpdateInfo(MergeSceneMapEventController& event) {
    const Ref<BattlePassEventController> pass = event.BattlePass();
    if (!pass)
        return;
    _currentLevelText->SetText(fmt::format("{}", pass->CurrentLevel() + 1));
    ShowProgress(*_progressSlider, *_progressText, pass->GetLevelProgress());
    _completePanel->SetActive(pass->Completed());
    _progressPanel->SetActive(!pass->Completed());
    const TutorialsProperties& tutorials = _save->TutorialsProperties;
    const bool book = event.HasStickerBookProgress();
    const bool rewards = event.HasBattlePassProgress();
    _stickerBookIndicator->SetActive(book);
    _passIndicator->SetActive(rewards);
    // An indicator shows whenever something waits; its hand also needs the tutorial to be at step
    // 0, which the first tap on the button ends.
    _stickItFinger->SetActive(book && tutorials.EventSceneStickerBookTutorial == 0);
    _passFinger->SetActive(rewards && tutorials.EventSceneBattlePassTutorial == 0);
}

void MapEventBattlePassPanel::OpenBattlePass() {
    int& tutorial = _save->TutorialsProperties.EventSceneBattlePassTutorial;
    // Step 1 records that the pass was opened from here. It is written before the call, so a
    // SetupEvent made during the opening already finds it and can move it to 2.
    if (tutorial == 0) {
        tutorial = 1;
        _passFinger->SetActive(false);
    }
    _event->OpenBattlePass();
}

void MapEventBattlePassPanel::OpenStickIt() {
    _event->OpenStickIt();
    int& tutorial = _save->TutorialsProperties.EventSceneStickerBookTutorial;
    if (tutorial == 0) {
        _stickItFinger->SetActive(false);
        tutorial = 1;
    }
}

void MapEventBattlePassPanel::Update() {
    if (!_initialized || !_event)
        return;
    // The pass is asked for anew each time, so switching it off simply stops the timer text from
    // changing.
    if (const Ref<BattlePassEventController> pass = _event->BattlePass())
        if (const auto left = TimeLeftOf(pass->CurrentActivity()))
            _timerText->SetText(*left);
}

} // namespace game
