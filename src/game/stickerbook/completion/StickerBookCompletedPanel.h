#pragma once

#include "game/core/config/FarmLevelConfig.h"

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "game/collections/PackOpenResult.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include <optional>

namespace game {

class NumberAnimatorRewardItemView;
class ProgressPoint;
class StickerBookContainerBase;

/// Names a finished level, lists its rewards and offers to multiply them for a video. Closing it restarts the game.
class StickerBookCompletedPanel final : public OverlayWindow {
public:
    void Init(CoreContainer& core, StickerBookContainerBase& book);

    /// For each opening of the book, with the stickers whose reward an earlier opening has settled.
    void BeginOpening(int stickersAlreadyPaid) {
        _paid = HardFor(stickersAlreadyPaid);
        _farmRewardsDue = false;
    }
    /// This opening has finished the picture: its farm rewards are due, if the panel is to show rewards.
    void PictureFinished(bool isShowingRewards);
    /// Grants without a flight what a finished picture with this many stickers has not yet been paid.
    void PayOwedAtOnce(int stickerCount);

    void ShowCompletedPanel(int levelIndex, int rewardCount, bool isShowingRewards);
    void Close(Action onClose = {}) override;
    /// From the panel's opening until the strip's pack has been claimed.
    bool IsPlayingPackStrip() const { return _stripPlaying; }

private:
    friend void LayOut(StickerBookCompletedPanel& panel, Ui ui);

    /// What the panel itself pays; nothing when the placements have.
    int HardFor(int stickerCount) const;
    int TakeOwed(int stickerCount);
    Routine ShowRewards(int stickerCount);
    void AddCell(Sprite icon, int amount);
    void VideoRewardClicked();
    void OnVideoRewarded();
    void FlyGems(int count) const;
    /// This completion's farm rewards, kept by the farm to be paid at the next start.
    bool FarmRewardsOn() const;
    void DrawFarmRewards();

    // The pack strip, while finished pictures earn packs.
    bool EarnsPack(bool isShowingRewards) const;
    void SetProgressPanel();
    Routine ProgressSequence(int stickerCount);
    /// Opens this completion's pack, at most once: a Gold one when the points are there.
    std::optional<PackOpenResult> OpenCompletionPack();
    Tween AnimateSliderToPoint(size_t pointIndex, float duration, Ease ease);
    float GetSliderValueForPoint(const ProgressPoint& point) const;

    Ref<Button> _videoRewardButton;
    Ref<Label> _videoText;
    Ref<Button> _greenContinueButton;
    Ref<SceneNode> _tapToContinueText;
    Ref<Label> _textLevelComplete;
    Ref<SceneNode> _rewardParent;
    std::vector<Ref<NumberAnimatorRewardItemView>> _rewardItemViews;

    Ref<CoreContainer> _container;
    Ref<StickerBookContainerBase> _stickerBookContainerBase;
    int _rewardCount = 0;
    int _videoRewardCount = 0;
    int _paid = 0;
    bool _isVideoPending = false;
    /// Only a picture finished in this opening draws farm rewards, once; looking at a finished one draws none.
    bool _farmRewardsDue = false;
    bool _farmRewardsDrawn = false;
    std::vector<ItemResourceData> _resourceRewards;
    std::vector<FarmResourceData> _farmRewards;

    Ref<SceneNode> _progressPanel;
    Ref<SceneNode> _progressPointsParent;
    float _pointsSpacing = 0;
    std::vector<Ref<ProgressPoint>> _progressPoints;
    Ref<Slider> _progressSlider;
    Tween _progressTween;
    /// This showing's pack is due, and whether it has been given.
    bool _packDue = false;
    bool _packGiven = false;
    bool _stripPlaying = false;
};

} // namespace game
