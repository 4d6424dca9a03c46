#pragma once

#include <optional>

#include "engine/async/Routine.h"
#include "engine/base/Callback.h"
#include "engine/base/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/common/UiForward.h"
#include "game/common/springs/Spring.h"
#include "game/core/resources/CollectableInitiatorId.h"
#include "game/events/quests/QuestPanelData.h"

namespace game {

class QuestButtonView;
class QuestRequirements;
class QuestsLauncher;
class ItemVisualSpawner;
class RewardItemView;

/// The count, the bar and the rewards of a quest, which the panel and its button share.
struct QuestProgress {
    /// "12 / 45": the current value clamped to the needed one.
    void Show(const QuestPanelData& data);
    /// Moves the bar a step towards its goal; once a frame.
    void Step();

    Ref<Label> Count;
    Ref<Slider> Bar;
    SpringFloatHandler Spring;
};

/// The running quest on the HUD: its title, icon, progress and rewards. On the screens that minimise quests it folds
/// into its button after a few seconds. Its completion throws the rewards and reports its end to the quest's executor,
/// exactly once: when the clip ends, or at once when the clip cannot end.
class QuestPanel final : public Component {
public:
    enum class HideReason { None, Pause, Complete, AutoCollapse };

    static constexpr const char* ShowNewQuest = "ShowNewQuest";
    static constexpr const char* CompletedQuest = "CompletedQuest";
    static constexpr const char* HideQuest = "HideQuest";
    /// Logical pixels: narrow enough to lie between the inner columns of side buttons.
    static const Vec2 Size;

    /// Once; later calls do nothing.
    void Init(CoreContainer& core);
    void Show(std::string title, Sprite icon, QuestPanelData data, Action showCallback, Action onClickCallback);
    void UpdateData(const QuestPanelData& data);
    void Hide(Action hideCallback, bool pause);
    void SetEnabled(bool enabled, bool playShowAnimation);
    void SetActiveQuest(bool state);
    void RefreshAutoHideState();
    void OnShowAnimationComplete();
    void OnHideAnimationComplete();
    void DeactivateTutorFinger();
    void SilentSetContext() {}
    const CollectableOrder* CurrentRequirements() const;

    bool IsCollapsedToButton() const { return _isCollapsedToButton; }
    HideReason PendingHideReason() const { return _pendingHideReason; }

    void Update() override;
    void OnDisable() override;

    float AutoHideDelay = 5;

private:
    friend void LayOut(QuestPanel& panel, Ui ui);

    void OnClick();
    void OnQuestButtonClicked();
    bool AutoCollapseApplies() const;
    void StartAutoCollapseIfNeeded();
    void StopAutoCollapse();
    Routine AutoCollapse();
    void CollapseToButton();
    void ExpandFromButton();
    void ThrowCoreRewards();
    void ShowFinger(bool show);
    Routine ShowFingerLater();
    /// The end of a completion that no clip will bring.
    void FinishPendingCompletion();
    void Play(const char* clip);

    QuestProgress _progress;
    Ref<ClipPlayer> _animator;
    Ref<Label> _titleText;
    Ref<Image> _icon;
    Ref<Button> _panelButton;
    Ref<SceneNode> _animated;
    Ref<SceneNode> _finger;
    Ref<QuestRequirements> _requirements;
    Ref<SceneNode> _rewardParent;
    Ref<SceneNode> _rewardPanel;
    std::vector<Ref<RewardItemView>> _rewardCells;
    Template<RewardItemView> _rewardCellTemplate;
    Ref<SceneNode> _gachaTicketPanel;

    CollectableInitiatorId _initiator{CollectableInitiatorType::QuestPanel};
    Ref<CoreContainer> _core;
    Ref<QuestButtonView> _questButtonView;
    Ref<ItemVisualSpawner> _spawner;
    Action _showCallback;
    Action _hideCallback;
    Action _clickCallback;
    bool _initialized = false;
    /// Whether the screens and the chain let the panel show; off, it keeps the quest without showing it.
    bool _enabled = false;
    float _restX = 0;
    bool _isCollapsedToButton = false;
    std::optional<QuestPanelData> _data;
    std::string _title;
    Sprite _iconSprite;
    RoutineHandle _autoCollapse;
    RoutineHandle _fingerTimer;
    HideReason _pendingHideReason = HideReason::None;
};

/// The quest panel folded into a tile, with the quest's title below it.
class QuestButtonView final : public Component {
public:
    /// Logical pixels from the top of the tile to the foot of its title, which the places of the button leave free.
    static const float Height;

    void Init();
    void Show(const std::string& title, Sprite icon, const QuestPanelData& data);
    void UpdateData(const QuestPanelData& data);
    void Hide(bool pause);
    void SetEnabled(bool enabled, bool playShowAnimation);
    void SetTutorialFinger(bool active);
    void DeactivateTutorFinger();
    Ref<QuestRequirements> Requirements() const { return _requirements; }
    bool IsFingerShown() const;

    void Update() override;

    Signal<> Clicked;
    Signal<> ShowAnimationCompleted;
    Signal<> HideAnimationCompleted;

private:
    friend void LayOut(QuestButtonView& button, Ui ui);

    void OnPanelButtonClick();
    Routine ShowFingerLater();

    QuestProgress _progress;
    Ref<ClipPlayer> _animator;
    Ref<Label> _titleText;
    Ref<Image> _icon;
    Ref<Button> _panelButton;
    Ref<SceneNode> _finger;
    Ref<QuestRequirements> _requirements;
    RoutineHandle _fingerTimer;
    bool _initialized = false;
};

} // namespace game
