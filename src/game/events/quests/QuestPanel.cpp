/*
 * Shows the running quest with its title, progress and rewards, and folds it into a button on
 * screens that minimise quests. Init must come before Show, which opens a quest; UpdateData
 * refreshes it and Hide ends or pauses it. The end of a clip leads to OnShowAnimationComplete or
 * OnHideAnimationComplete, and the latter acts on _pendingHideReason, which must therefore be set
 * before Play. A completion's callback lets the quest chain go on, so saving, disabling or a new
 * Hide first finishes a completion still under way.
 */
#include "game/events/quests/QuestPanel.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/format/VisualTextUtils.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/widgets/RewardViews.h"
#include "game/core/logging/Logger.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/BaseGameState.h"
#include "game/events/quests/QuestRequirements.h"
#include "game/events/quests/QuestsLauncher.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"

namespace game {
namespace {

constexpr double FingerDelaySeconds = 0.5;

// With the section's "useProgressive", coins and water are worth the amount in gems on the player's farm.
int RewardCount(const CoreContainer& core, const QuestReward& reward) {
    // Both the reward cells and the flying rewards take their amount from here, so the two agree.
    return core.GameManager->MetaManager->FarmController->GetOptimalQuestRewardCount(reward);
}

} // namespace

// The count is floored and kept between 0 and the target: 3.7 of 10 counts as 3, and 12 of 10 as
// 10. Raising a negative target to 0 keeps the bounds of std::clamp in order, which it requires.
void QuestProgress::Show(const QuestPanelData& data) {
    const float needed = std::max(data.NeededValue, 0.0f);
    const auto shown = static_cast<std::int64_t>(std::floor(std::clamp(data.CurrentValue, 0.0f, needed)));
    Count->SetText(fmt::format("{} / {}", VisualTextUtils::ClampCount(shown),
                               VisualTextUtils::ClampCount(static_cast<std::int64_t>(std::floor(needed)))));
    // The spring starts from where the bar stands, so a new value moves it on without a jump.
    Spring.Value = Bar->NormalizedValue();
    // A quest that asks for nothing is done.
    Spring.GoalValue = data.NeededValue > 0 ? data.CurrentValue / data.NeededValue : 1.0f;
}

void QuestProgress::Step() {
    Spring.Update();
    // The goal exceeds 1 when the count passes the target, 12 of 10 giving 1.2, so the bar is
    // clamped.
    Bar->SetNormalizedValue(std::clamp(Spring.Value, 0.0f, 1.0f));
}

void QuestPanel::Init(CoreContainer& core) {
    // A second call returns here, which keeps the subscriptions below from being doubled.
    if (std::exchange(_initialized, true))
        return;
    _core = core;
    _questButtonView = core.GameManager->UIHolder->QuestButtonView;
    _spawner = core.GameManager->UIHolder->ItemVisualSpawner;
    _requirements->Init(core);
    _panelButton->OnClick.Subscribe(*this, &QuestPanel::OnClick);
    _restX = _animated->LocalPosition().x;
    // Whatever the screens do, a completion that has begun is finished before the save is written.
    core.OnBeforeSaveApplication.Subscribe(*this, &QuestPanel::FinishPendingCompletion);
    if (_questButtonView) {
        _questButtonView->Init();
        _questButtonView->SetEnabled(false, false);
        if (const Ref<QuestRequirements> requirements = _questButtonView->Requirements())
            requirements->Init(core);
        _questButtonView->Clicked.Subscribe(*this, &QuestPanel::OnQuestButtonClicked);
    }
}

void QuestPanel::Play(const char* clip) {
    // The string_view compares the text of the names, not their addresses. HideQuest serves both a
    // pause and a collapse, so the clip alone cannot tell them apart.
    _animator->Play(clip, {*this, [this, clip] {
                               if (clip == std::string_view(ShowNewQuest))
                                   OnShowAnimationComplete();
                               else
                                   OnHideAnimationComplete();
                           }});
}

void QuestPanel::Show(std::string title, Sprite icon, QuestPanelData data, Action showCallback,
                      Action onClickCallback) {
    if (!_initialized)
        Logger::Warning("[QuestPanel]: Show called before Init");
    _showCallback = std::move(showCallback);
    _clickCallback = std::move(onClickCallback);
    _title = std::move(title);
    _iconSprite = std::move(icon);
    // State left by the last quest is cleared first; with the reason at None,
    // FinishPendingCompletion finds nothing to finish for the new one.
    _isCollapsedToButton = false;
    _pendingHideReason = HideReason::None;
    StopAutoCollapse();
    // A screen that keeps the panel off shows the quest when it lets the panel back on.
    Node().SetActive(_enabled);
    if (_questButtonView)
        _questButtonView->SetEnabled(false, false);
    _titleText->SetText(_title);
    _icon->SetSprite(_iconSprite);
    UpdateData(data);
    Play(ShowNewQuest);
    _requirements->ShowRequirements(data.Requirements);
    _animated->SetLocalPosition({_restX, _animated->LocalPosition().y, 0});
    _gachaTicketPanel->SetActive(false);
    _fingerTimer.Stop();
    if (data.ShowPanelFinger)
        _fingerTimer = StartRoutine(ShowFingerLater());
    StartAutoCollapseIfNeeded();
}

void QuestPanel::UpdateData(const QuestPanelData& data) {
    _data = data;
    _progress.Show(data);
    if (data.Requirements != _requirements->Order())
        _requirements->ShowRequirements(data.Requirements);
    if (_isCollapsedToButton && _questButtonView)
        _questButtonView->UpdateData(data);
    _rewardPanel->SetActive(!data.Rewards.empty());
    const IconAssetsService& icons = *_core->GameManager->IconAssetsService;
    // Runs over whichever is longer. Three cells and two rewards hide the third cell; one cell and
    // two rewards create a second.
    for (std::size_t i = 0; i < std::max(_rewardCells.size(), data.Rewards.size()); ++i) {
        if (i == _rewardCells.size())
            _rewardCells.push_back(_rewardCellTemplate.Instantiate(_rewardParent));
        RewardItemView& cell = *_rewardCells[i];
        // Cells that the last quest needed and this one does not are put away.
        cell.Node().SetActive(i < data.Rewards.size());
        if (i < data.Rewards.size())
            cell.Setup(icons.GetSpriteByType(data.Rewards[i].ItemType),
                       fmt::format("{}", RewardCount(*_core, data.Rewards[i])));
    }
}

void QuestPanel::Hide(Action hideCallback, bool pause) {
    // An earlier completion must deliver its callback before the next line replaces it.
    FinishPendingCompletion();
    _hideCallback = std::move(hideCallback);
    StopAutoCollapse();
    // A completion is played on the full panel, whose node is inactive while folded, so it is
    // unfolded first.
    if (_isCollapsedToButton && !pause)
        ExpandFromButton();
    if (pause) {
        if (_questButtonView)
            _questButtonView->SetEnabled(false, false);
        _pendingHideReason = HideReason::Pause;
        _requirements->ShowRequirements(nullptr);
        Play(HideQuest);
    } else {
        _pendingHideReason = HideReason::Complete;
        ThrowCoreRewards();
        Play(CompletedQuest);
    }
    ShowFinger(false);
    // A clip on a hidden panel never ends, so what it would bring comes now.
    if (!_animator->IsPlaying())
        OnHideAnimationComplete();
}

void QuestPanel::ThrowCoreRewards() {
    try {
        const Vec2 from = ScreenPointOf(*_rewardParent);
        // The conditional yields a copy that the loop keeps alive, so it does not depend on _data
        // staying unchanged.
        for (const QuestReward& reward : _data ? _data->Rewards : std::vector<QuestReward>{})
            _spawner->CreateItemsVisual(reward.ItemType, RewardCount(*_core, reward), from, _initiator);
        if (const Ref<QuestsLauncher> launcher = _core->GameManager->QuestsLauncher)
            launcher->GetExperienceRewardForCurrentQuest();
    } catch (const std::exception& exception) {
        // The error stops here so that Hide still plays its clip and runs its callback; otherwise
        // the quest chain would halt.
        Logger::Error("[QuestPanel]: Exception was thrown on HUDFactory.ShowFlyingResources");
        Logger::Exception(exception);
    }
}

void QuestPanel::OnHideAnimationComplete() {
    // A collapse ends no quest, so it leaves the callbacks in place.
    if (_pendingHideReason == HideReason::AutoCollapse) {
        _pendingHideReason = HideReason::None;
        return CollapseToButton();
    }
    // The callback may show the next quest at once. Moving it out and clearing the state first
    // keeps this method from overwriting what that call sets.
    Action callback = std::exchange(_hideCallback, {});
    _clickCallback = {};
    _pendingHideReason = HideReason::None;
    callback();
}

// Pauses and collapses are left to play out. For a completion the clip is cut short and its ending
// run by hand.
void QuestPanel::FinishPendingCompletion() {
    if (_pendingHideReason != HideReason::Complete)
        return;
    _animator->Stop();
    OnHideAnimationComplete();
}

// The clip would not reach its end on a disabled panel, so a completion is settled here.
void QuestPanel::OnDisable() {
    FinishPendingCompletion();
}

void QuestPanel::OnShowAnimationComplete() {
    // Taking the callback out makes it fire once per Show, though ExpandFromButton and SetEnabled
    // play the same clip again.
    std::exchange(_showCallback, {})();
}

void QuestPanel::Update() {
    _progress.Step();
}

// Folding into the button.

bool QuestPanel::AutoCollapseApplies() const {
    if (!_core || !_core->GameManager)
        return false;
    const Ref<BaseGameState> screen = _core->GameManager->GetCurrentState();
    return screen && screen->MinimizeQuests();
}

void QuestPanel::StartAutoCollapseIfNeeded() {
    // A completion must reach its end.
    if (_pendingHideReason == HideReason::Complete)
        return;
    // A delay of 0 or less turns folding off. An earlier wait is stopped, so the time starts anew.
    if (AutoCollapseApplies() && AutoHideDelay > 0 && _questButtonView && Node().IsActiveInHierarchy()) {
        _autoCollapse.Stop();
        _autoCollapse = StartRoutine(AutoCollapse());
    }
}

void QuestPanel::StopAutoCollapse() {
    _autoCollapse.Stop();
}

Routine QuestPanel::AutoCollapse() {
    co_await Seconds(AutoHideDelay);
    // Much can change during the wait, so the state is tested again; a pause or completion begun
    // meanwhile takes precedence.
    if (!Node().IsActiveInHierarchy() || !_questButtonView || _pendingHideReason != HideReason::None)
        co_return;
    _pendingHideReason = HideReason::AutoCollapse;
    Play(HideQuest);
}

void QuestPanel::CollapseToButton() {
    _isCollapsedToButton = true;
    // This brings OnDisable, but OnHideAnimationComplete has cleared the reason by now, so nothing
    // is completed.
    Node().SetActive(false);
    if (!_questButtonView) {
        Logger::Warning("[QuestPanel]: CollapseToButton called, but QuestButtonView is null");
        return;
    }
    _questButtonView->Show(_title, _iconSprite, _data.value_or(QuestPanelData(0, 1, {}, nullptr, false, 0)));
}

void QuestPanel::ExpandFromButton() {
    _isCollapsedToButton = false;
    if (_questButtonView)
        _questButtonView->SetEnabled(false, false);
    Node().SetActive(true);
    if (_data)
        UpdateData(*_data);
    Play(ShowNewQuest);
}

void QuestPanel::OnQuestButtonClicked() {
    if (!_isCollapsedToButton)
        return;
    ExpandFromButton();
    // The unfolded panel folds again after AutoHideDelay, if the screen still asks for it.
    StartAutoCollapseIfNeeded();
}

// Matches the panel to the current screen: it starts the timer where quests fold away, and
// elsewhere stops it and unfolds a collapsed panel.
void QuestPanel::RefreshAutoHideState() {
    if (!_initialized)
        return;
    if (AutoCollapseApplies()) {
        StartAutoCollapseIfNeeded();
        return;
    }
    StopAutoCollapse();
    if (_isCollapsedToButton)
        ExpandFromButton();
}

void QuestPanel::OnClick() {
    if (_clickCallback)
        _clickCallback();
    ShowFinger(false);
}

void QuestPanel::SetEnabled(bool enabled, bool playShowAnimation) {
    // Set first, because finishing a completion below may lead to Show, which reads this flag to
    // decide whether the panel becomes active.
    _enabled = enabled;
    StopAutoCollapse();
    _isCollapsedToButton = false;
    if (!enabled) {
        // Switching off brings the end of a completion, which shows the next quest on the panel that stays off.
        Node().SetActive(false);
        if (_questButtonView)
            _questButtonView->SetEnabled(false, false);
        // Comes after the node is switched off, since OnDisable needs to find the reason Complete
        // to finish a completion.
        _pendingHideReason = HideReason::None;
        return;
    }
    // A completion on show plays on to its end, which shows the next quest.
    if (_pendingHideReason == HideReason::Complete && _animator->IsPlaying())
        return;
    // A completion gets this far when its clip no longer plays; its callback is still due.
    FinishPendingCompletion();
    _pendingHideReason = HideReason::None;
    Node().SetActive(true);
    if (_questButtonView)
        _questButtonView->SetEnabled(false, false);
    if (playShowAnimation)
        Play(ShowNewQuest);
    StartAutoCollapseIfNeeded();
}

void QuestPanel::SetActiveQuest(bool state) {
    if (_initialized)
        SetEnabled(state, state);
}

void QuestPanel::ShowFinger(bool show) {
    // Hiding also cancels a finger that still waits for its delay.
    if (!show)
        _fingerTimer.Stop();
    _finger->SetActive(show);
}

Routine QuestPanel::ShowFingerLater() {
    co_await Seconds(FingerDelaySeconds);
    _finger->SetActive(true);
}

void QuestPanel::DeactivateTutorFinger() {
    ShowFinger(false);
}

const CollectableOrder* QuestPanel::CurrentRequirements() const {
    return _requirements->Order();
}

// The button.

void QuestButtonView::Init() {
    // Both QuestPanel::Init and Show call this, so the click is subscribed on the first call
    // alone.
    if (std::exchange(_initialized, true))
        return;
    _panelButton->OnClick.Subscribe(*this, &QuestButtonView::OnPanelButtonClick);
}

void QuestButtonView::Show(const std::string& title, Sprite icon, const QuestPanelData& data) {
    Init();
    Node().SetActive(true);
    _titleText->SetText(title);
    _icon->SetSprite(std::move(icon));
    UpdateData(data);
    _animator->Play(QuestPanel::ShowNewQuest, {*this, [this] { ShowAnimationCompleted.Raise(); }});
    _requirements->ShowRequirements(data.Requirements);
    DeactivateTutorFinger();
    if (data.ShowPanelFinger)
        _fingerTimer = StartRoutine(ShowFingerLater());
}

Routine QuestButtonView::ShowFingerLater() {
    co_await Seconds(FingerDelaySeconds);
    SetTutorialFinger(true);
}

void QuestButtonView::UpdateData(const QuestPanelData& data) {
    _progress.Show(data);
    if (data.Requirements != _requirements->Order())
        _requirements->ShowRequirements(data.Requirements);
}

// Plays the clip and reports its end, but leaves the node active; SetEnabled switches it off.
void QuestButtonView::Hide(bool pause) {
    if (pause)
        _requirements->ShowRequirements(nullptr);
    _animator->Play(pause ? QuestPanel::HideQuest : QuestPanel::CompletedQuest,
                    {*this, [this] { HideAnimationCompleted.Raise(); }});
    DeactivateTutorFinger();
}

void QuestButtonView::SetEnabled(bool enabled, bool playShowAnimation) {
    Node().SetActive(enabled);
    if (enabled && playShowAnimation)
        _animator->Play(QuestPanel::ShowNewQuest);
}

void QuestButtonView::SetTutorialFinger(bool active) {
    _finger->SetActive(active);
}

void QuestButtonView::DeactivateTutorFinger() {
    _fingerTimer.Stop();
    _finger->SetActive(false);
}

bool QuestButtonView::IsFingerShown() const {
    // False also when a parent is switched off, though the finger itself is on.
    return _finger->IsActiveInHierarchy();
}

void QuestButtonView::OnPanelButtonClick() {
    // Raised before the finger goes, so QuestPanel's handler may already have switched this view
    // off by the next line.
    Clicked.Raise();
    DeactivateTutorFinger();
}

void QuestButtonView::Update() {
    _progress.Step();
}

} // namespace game
