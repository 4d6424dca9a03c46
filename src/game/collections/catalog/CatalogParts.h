#pragma once

#include <set>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/collections/CollectionData.h"
#include "game/collections/CollectionDefinition.h"
#include "game/common/UiForward.h"

namespace game {

class CatalogView;
class CollectionController;

/// One set of the catalog: its art, name, progress and a badge of stickers waiting for the page.
class SetButton final : public Component {
public:
    void Init(CoreContainer& core, const CollectionSetData& set, CatalogView& catalog);
    void UpdateData();
    void OpenSet();
    void PlayShowAnimation();
    void PlayHideAnimation();
    void SetActiveGroup(bool active);
    void SetInteractable(bool interactable);
    const std::string& Id() const { return _set->SetID; }

    Ref<Image> _icon;
    Ref<Image> _iconTop;
    Ref<Label> _name;
    Ref<Slider> _progress;
    Ref<Image> _progressFillImage;
    Sprite _defaultSprite;
    Sprite _completeSprite;
    Ref<Label> _progressText;
    Ref<SceneNode> _mainContent;
    Ref<CanvasGroup> _nameGroup;
    Ref<CanvasGroup> _progressGroup;
    Ref<CanvasGroup> _globalGroup;
    Ref<engine::Button> _customButton;
    Ref<SceneNode> _newPanel;
    Ref<Label> _newCount;
    Ref<Image> _ribbon;
    float _moveOffsetY = 50;
    float _moveDuration = 0.25f;
    float _fadeDuration = 0.2f;
    Ease _moveEase = Ease::OutCubic;

private:
    const CollectionSetData* _set = nullptr;
    Ref<CollectionController> _controller;
    Ref<CatalogView> _catalog;
    Vec3 _mainContentVisiblePos{0};
    Sequence _animation;
};

void LayOut(SetButton& button, Ui ui);

/// A small grid of the resources that a reward gives.
class HintItemView final : public Component {
public:
    void Init(Sprite sprite, int count);

    Ref<Image> _icon;
    Ref<Label> _count;
};

void LayOut(HintItemView& view, Ui ui);

class HintPanel final : public Component {
public:
    void Init(CoreContainer& core, const SetReward* reward);
    /// Two columns for four entries, so that they make a square; three otherwise.
    static int GetConstraintCount(int entries) { return entries == 4 ? 2 : 3; }
    void ApplyGridConstraint(int entries);
    void ApplyWidthByRewardCount(int entries);
    /// Lays the panel below a point of its parent's space with its tail up at the point, moved aside as far as it
    /// must be to stay inside `room`, a rectangle of the same space.
    void PointUpAt(Vec2 tip, Rect room);

    Ref<SceneNode> _grid;
    Ref<SceneNode> _tail;
    std::vector<Ref<HintItemView>> _hintItemViews;
    float _padding = 28;
    float _cellWidth = 150;
    float _spacing = 12;
};

void LayOut(HintPanel& panel, Ui ui);

/// One chest of the set view's header: locked and grey until the set's stuck stickers reach its reward.
class SetPanelRewardView final : public Component {
public:
    void Init(const SetReward& reward, int buttonIndex, int index, Sprite sprite);
    void Claimable();

    Ref<engine::Button> Button;
    const SetReward* Reward = nullptr;
    int ButtonIndex = 0;
    int Index = 0;
    bool IsClaimable = false;
    Ref<SceneNode> _lock;
    Ref<SceneNode> _view;
    Ref<SceneNode> _rays;
    Ref<Image> _icon;
    Color _outlineColor = Color::Hex(0xffc533);
};

void LayOut(SetPanelRewardView& view, Ui ui);

/// The header of the set view: a bar of stuck stickers with the set's chests along it, and the claim button.
class CatalogTopPanel final : public Component {
public:
    void Init(CoreContainer& core, CollectionController& controller);
    void SetupSet(const CollectionSetData& set);
    void UpdateSet();
    void SelectReward(int chest);
    void ClaimRewards(const std::set<int>& indices);
    void HideHintPanel();
    void OnEnable() override;
    void OnDisable() override;

    Ref<HintPanel> _hintPanel;
    Ref<Slider> _progress;
    Ref<Label> _progressText;
    std::vector<Ref<SetPanelRewardView>> _rewards;
    Sprite _defaultChestSprite;
    Sprite _lastChestSprite;
    Ref<engine::RectTransform> _rewardsParent;
    Ref<engine::Button> _claimButton;
    Ref<CanvasGroup> _claimButtonGroup;
    /// What the claim pays, which points at the button and so shows only with it.
    Ref<HintPanel> _claimHint;
    float _claimShowDuration = 0.25f;
    Ease _claimShowEase = Ease::OutBack;
    float _fillBaseDuration = 0.25f;
    float _fillDeltaDuration = 0.75f;
    Ease _fillEase = Ease::OutCubic;

private:
    void CacheClaimRefs();
    void UpdateProgressText(float progress01, int totalStickers);
    Routine LayoutRewardsByProgress();
    void AnimateProgressTo(float target);
    void ShowProgress(float value);
    void UpdateRewardsClaimable(float progress01);
    void RefreshClaimButtonAvailability(bool immediateHide);
    void ApplyClaimButtonState(bool show, bool immediateHide);
    void AutoSelectFirstClaimable();

    Ref<CoreContainer> _container;
    Ref<CollectionController> _collection;
    RoutineHandle _layout;
    Tween _progressTween;
    Tween _claimTween;
    Vec3 _claimBaseScale{1};
    bool _claimVisible = false;
    std::vector<const SetReward*> _activeRewardsData;
    std::vector<int> _activeRewardIndexes;
    std::vector<bool> _rewardClaimableState;
    int _activeRewardCount = 0;
    int _currentTotalStickers = 0;
    const CollectionSetData* _currentSetData = nullptr;
};

void LayOut(CatalogTopPanel& panel, Ui ui);

} // namespace game
