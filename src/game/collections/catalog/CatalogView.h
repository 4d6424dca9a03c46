#pragma once

#include <set>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/collections/CollectionData.h"
#include "game/collections/CollectionDefinition.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/resources/CollectableInitiatorId.h"

namespace game {

class CatalogTopPanel;
class CollectionAlbumBook;
class CollectionController;
class HintPanel;
class IconAssetsService;
class MenuPanelUI;
class RecyclingPopup;
class RewardItemView;
class SetButton;
class TutorialFinger;
class UIHolder;

/// The album: the sets of the current collection with their progress, the collection's total and its grand prize, and
/// a set view that shows a set's page under its chests, where the rewards that owned stickers have earned are claimed.
/// It also leads the collection tutorial from the first pack to the first claim.
class CatalogView final : public OverlayWindow {
public:
    void Init(CoreContainer& core);
    void Open(Action onOpen = {}) override;
    void Close(Action onClose = {}) override;

    void OpenSetView(const CollectionSetData& set);
    void CloseSetView();
    void OnBackSetViewingClicked();
    void ClaimRewards(const std::string& setId, const std::set<int>& indices, const SetReward& combined);
    void ClaimGrandRewards();
    void OpenRecycling();
    void UpdateSlider();
    /// The set whose view is open, or none.
    const CollectionSetData* CurrentSet() const { return _currentSet; }
    bool IsSetViewAnimating() const { return _isSetViewAnimating; }

    void OnDisable() override;

private:
    friend void LayOut(CatalogView& view, Ui ui);

    static void SetFingerActive(const Ref<TutorialFinger>& finger, bool active);
    void ResetTutorialFingers();
    void HideAllSetButtons();
    void PlayTopPanelShowAnimation();
    void SetupRewards();
    void LeaveSetView();
    int Stage() const;
    void SetStage(int stage);
    bool IsFirstSetOpen() const;
    bool IsFirstRewardClaimed() const;

    Routine ShowRoutine();
    Routine RunTutorialSequence();
    Routine RunTutorialStage1_ShowPopupIfNeeded();
    Routine RunTutorialStage2_SelectFirstSetIfNeeded();
    Routine RunTutorialStage3_ClaimRewardIfNeeded();
    Routine RunTutorialStage4_CloseSetIfNeeded();
    void RunTutorialStage5_CloseCatalogIfNeeded();

    Ref<SceneNode> _setsParrent;
    std::vector<Ref<SetButton>> _buttons;
    Ref<engine::Button> _infoButton;
    Ref<SceneNode> _topPanel;
    Ref<CanvasGroup> _topPanelGroup;
    Ref<SceneNode> _setViewTopPanel;
    Ref<CanvasGroup> _setViewTopPanelGroup;
    Ref<SceneNode> _setViewing;
    Ref<SceneNode> _setCatalog;
    Ref<Image> _setIcon;
    Ref<Image> _setIconBack;
    Ref<Label> _setName;
    Ref<engine::Button> _backSetViewing;
    Ref<CatalogTopPanel> _catalogTopPanel;
    Ref<SceneNode> _claimRewardsView;
    Ref<engine::Button> _claimRewardsButton;
    /// What the claim gives, all claimable rewards of the set together.
    Ref<HintPanel> _hintPanel;
    Ref<engine::Button> _recycleButton;
    Ref<Slider> _sliderTotalProgress;
    Ref<Label> _totalProgressText;
    std::vector<Ref<RewardItemView>> _rewardItemViews;
    Ref<engine::Button> _exitButton;
    Ref<CanvasGroup> _exitButtonCanvasGroup;
    Ref<TutorialFinger> _tutorialSetFinger;
    Ref<TutorialFinger> _tutorialCloseFinger;
    Ref<TutorialFinger> _tutorialClaimFinger;
    Ref<TutorialFinger> _tutorialCloseSetFinger;
    Ref<engine::Button> _claimGrandButton;

    CollectableInitiatorId _collectable = CollectableInitiatorType::AlbumSetReward;
    Ref<RecyclingPopup> _recyclingPopup;
    const CollectionData* _collection = nullptr;
    Ref<CoreContainer> _container;
    Ref<CollectionController> _collectionController;
    Ref<CollectionAlbumBook> _collectionAlbumBook;
    RoutineHandle _showRoutine;
    RoutineHandle _tutorialRoutine;
    Sequence _animation;
    Ref<UIHolder> _uiHolder;
    bool _isSetViewAnimating = false;
    Vec3 _setViewTopPanelVisiblePos{0};
    Ref<MenuPanelUI> _menuPanel;
    Ref<IconAssetsService> _iconAssetsService;
    const CollectionSetData* _currentSet = nullptr;
    bool _bound = false;
};

} // namespace game
