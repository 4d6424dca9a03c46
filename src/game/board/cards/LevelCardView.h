#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/board/levels/LevelWrap.h"
#include "game/common/UiForward.h"
#include "game/core/resources/ItemResourceType.h"
#include "game/events/EventName.h"

namespace game {

class AutoLayoutStretch;
class LevelCardImage;
class SliderWithTextProgressBar;
class WaitActivityWrap;

NAMED_ENUM(StatusCart, std::int32_t, Default, Lock, StickIt, Reload, LoadingDLC);

/// The generator of one level's stickers. A tap spawns one and a hold a quickening stream; every so many it reloads,
/// and once the stickers are complete it opens the sticker book.
class LevelCardView final : public Component,
                            public IEventListener<LevelWrap>,
                            public PressHandler,
                            public HoverHandler,
                            public DragHandler {
public:
    void Init(CoreContainer& core);
    /// With `blockCreateStickers` it only shows progress, and can be tapped only to stick.
    void SetupCart(LevelWrap& wrap, EventName eventName = EventName::None, int defaultStep = 0,
                   ItemResourceType purchaseResourceType = ItemResourceType::Energy, bool blockCreateStickers = false);
    /// Counts the whole level instead of the current chapter.
    void SetShowTotalLevelProgress(bool show);

    /// A completed sticker's flight has reached it.
    void StickerArrivalCompleted();
    /// Catches up with stickers that were completed without a flight.
    void CompleteMergingVisual();
    /// Tries to spawn one sticker. With `fromReload` that never starts a reload.
    void DefaultStateClick(bool fromReload = false);
    /// The developer's: the count catches up with what is merged, and a spawn that neither starts nor waits for a
    /// reload.
    void DevCompleteMerging() { CompleteMergingVisual(); }
    void CheatSpawnSticker();

    void ShowAnimatedCard();
    void Enable() const { Node().SetActive(true); }
    void Disable() const { Node().SetActive(false); }

    StatusCart Status() const { return _status; }
    bool IsReloading() const;
    /// Empty until it is set up.
    Ref<LevelWrap> Wrap() const { return _wrap; }
    /// Null while the level cannot be played.
    LevelSceneParametres* Parameters() const { return _wrap ? _wrap->SceneParameters.get() : nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnEventHappened(LevelWrap&) override { FollowContent(); }
    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnPointerExit(PointerEvent& pointer) override;
    void OnPotentialDrag(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;

private:
    friend void LayOut(LevelCardView& card, Ui ui);

    // What it shows.
    void FollowContent();
    void SetupLevel();
    void SetupChapters();
    void UpdateCountStickers();
    void ShowProgress() const;
    bool IsComplete() const;
    void ChangeCartStatus(StatusCart status);
    void ShowStatus() const;
    void UpdateVisualBooster() const;

    // What a finger does.
    Routine SpawnStickersOnHold();
    void StopHolding() { _holdLoop.Stop(); }
    void AnimatePress(float scale, float seconds);
    void AddSticker();
    void Refuse(const char* notice);
    void OpenBook() const;

    void StartReloadCart();
    void ReloadCompleted();
    void TryShowReloadSkipPopup() const;

    Ref<ClipPlayer> _animation;
    Ref<SceneNode> _face;
    Ref<LevelCardImage> _iconLevelImage;
    Ref<Label> _nameLevelText;
    Ref<SliderWithTextProgressBar> _progressBar;
    Ref<SceneNode> _loadingDlcPanel;
    Ref<SceneNode> _lockCartPanel;
    Ref<Image> _imageButton;
    /// Neighbouring levels take these in turn.
    std::vector<Sprite> _defaultImages;
    Sprite _stickItImage;
    Sprite _lockImage;
    Ref<SceneNode> _completedPanel;
    Ref<SceneNode> _reloadCartPanel;
    Ref<Image> _reloadImage;
    Ref<Label> _reloadText;
    Ref<Button> _button;
    Ref<SceneNode> _powerBoosterImage;
    Ref<SceneNode> _timeSkipBoosterImage;
    Ref<SceneNode> _stoneIcon;
    Ref<SceneNode> _imageParent;
    Template<LevelCardImage> _chapterIcon;
    float _chapterWidth = 0;
    Ref<AutoLayoutStretch> _fillBackgroud;

    float _initialStickersPerSecond = 2;
    float _maxStickersPerSecond = 6;
    float _accelerationDuration = 2;
    /// Logical pixels that a finger may slide before the press is given up.
    float _distance = 50;
    float _holdDelay = 0.3f;

    Ref<CoreContainer> _core;
    Ref<LevelWrap> _wrap;
    std::shared_ptr<const Level> _level;
    Owned<WaitActivityWrap> _timedCartReloadsActivity;
    StatusCart _status = StatusCart::Default;
    /// Trails the level's own count while completed stickers are in the air.
    int _visualCountMergeStickers = 0;
    EventName _eventOrigin = EventName::None;
    int _defaultStep = 0;
    ItemResourceType _purchaseResourceType = ItemResourceType::Energy;
    bool _isBlockCreateStickers = false;
    bool _showTotalLevelProgress = false;
    bool _hasChapters = false;

    std::optional<int> _finger;
    /// A release now is a tap.
    bool _spawnAtTheEnd = false;
    RoutineHandle _holdLoop;
    Tween _press;
};

} // namespace game
