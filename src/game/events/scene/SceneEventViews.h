#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"

namespace engine {
class ScrollView;
}

namespace game {

class VerticalSliderUpdateView;

class BattlePassEventController;
struct BattlePassLevel;
struct CoreProperties;
class MergeSceneMapEventController;
struct Level;

/// The scene event's tile on the merge screen: its progress, a bubble when something waits in it, and the way in.
class SceneEventEnterButton final : public Component {
public:
    static constexpr const char* ClickedPreference = "SceneEventEnterButtonClicked";

    void Init(CoreContainer& core, MergeSceneMapEventController& event);
    void UpdateData();
    void Lock(int levelsToUnlock);
    /// The run is over.
    void End();

private:
    friend void LayOut(SceneEventEnterButton& button, Ui ui);

    void UpdateFinger() const;
    void Click();

    Ref<Label> _progressText;
    Ref<Slider> _progressSlider;
    Ref<Label> _waitText;
    Ref<SceneNode> _actionBubble;
    Ref<SceneNode> _finger;
    Ref<SceneNode> _activePanel;
    Ref<SceneNode> _lockedPanel;
    Ref<SceneNode> _unlockedPanel;
    Ref<Button> _button;

    Ref<CoreContainer> _core;
    Ref<MergeSceneMapEventController> _event;
    bool _bound = false;
};

/// One reward of a pass level, to claim once the level is reached.
class BattlePassRewardButton final : public Component {
public:
    enum class ButtonState { None, Locked, Unlocked, Claimed };

    void Setup(int count, Sprite icon);
    void SetLock(bool locked) const;
    void SetState(ButtonState state, bool lockIcon);
    ButtonState State() const { return _state; }

    Ref<Button> ClaimButton;

private:
    friend void LayOut(BattlePassRewardButton& cell, Ui ui);

    Ref<SceneNode> _resource;
    Ref<Image> _icon;
    Ref<Label> _count;
    Ref<SceneNode> _claimImage;
    Ref<SceneNode> _claimedImage;
    Ref<SceneNode> _lockImage;
    Ref<SceneNode> _blockingImage;
    ButtonState _state = ButtonState::None;
};

/// A level of the pass with its two rewards.
class PassLevelView final : public Component {
public:
    void Init(CoreContainer& core);
    void Setup(const BattlePassLevel& level, int levelNumber, BattlePassEventController& pass);
    void SetState(bool locked, bool claimedFree, bool claimedPaid) const;

private:
    friend void LayOut(PassLevelView& row, Ui ui);

    Ref<Label> _levelNumber;
    Ref<BattlePassRewardButton> _freeReward;
    Ref<BattlePassRewardButton> _paidReward;
    int _currentLevelNormalized = 0;
    Ref<BattlePassEventController> _pass;
    Ref<CoreContainer> _core;
    bool _bound = false;
};

/// The pass window: every reached level with its two rewards to claim, and the next few still to come.
class EventBattlePassUI final : public OverlayWindow {
public:
    static constexpr int ShowNextLevelCount = 10;

    void Init(CoreContainer& core);
    void SetupEvent(BattlePassEventController& pass, const Level& level);
    void Open(Action onOpen = {}) override;

    void Update() override;

private:
    friend void LayOut(EventBattlePassUI& window, Ui ui);

    void SetupRewards();

    Ref<Label> _headerText;
    Ref<Image> _levelIcon;
    Ref<Slider> _levelProgressSlider;
    Ref<Label> _levelProgressText;
    Ref<ScrollView> _scroll;
    Ref<SceneNode> _scrollContent;
    Ref<Label> _timerText;
    Ref<Label> _currentLevelText;
    Template<PassLevelView> _rowTemplate;
    std::vector<Ref<PassLevelView>> _levelViews;
    Ref<Slider> _trackSlider;
    Ref<VerticalSliderUpdateView> _trackUpdater;
    Ref<SceneNode> _progressPanel;
    Ref<SceneNode> _completedPanel;
    Ref<SceneNode> _getRewardTutorial;

    Ref<BattlePassEventController> _pass;
    Ref<CoreContainer> _core;
    bool _initialized = false;
};

/// The pass at a glance beside the event board, and again in the event's book: its level, progress and time, and the
/// ways to the book and to the pass.
class MapEventBattlePassPanel final : public OverlayWindow {
public:
    /// Logical pixels: narrow enough to lie between the inner columns of side buttons.
    static const Vec2 Size;

    void Init(CoreContainer& core, MergeSceneMapEventController& event, const Level& level);
    void UpdateInfo(MergeSceneMapEventController& event);
    void OpenStickIt();
    void OpenBattlePass();

    void Update() override;

private:
    friend void LayOut(MapEventBattlePassPanel& panel, Ui ui);

    Ref<Button> _stickItButton;
    Ref<Button> _passButton;
    Ref<Image> _levelImage;
    Ref<Label> _currentLevelText;
    Ref<Label> _progressText;
    Ref<Slider> _progressSlider;
    Ref<Label> _timerText;
    Ref<SceneNode> _completePanel;
    Ref<SceneNode> _progressPanel;
    Ref<SceneNode> _stickerBookIndicator;
    Ref<SceneNode> _passIndicator;
    Ref<SceneNode> _stickItFinger;
    Ref<SceneNode> _passFinger;

    Ref<MergeSceneMapEventController> _event;
    CoreProperties* _save = nullptr;
    bool _initialized = false;
    bool _bound = false;
};

/// The level's chapter picture for a pass level, or the last one past the end; none without pictures.
Sprite PassLevelPicture(const Level& level, int passLevel);

} // namespace game
