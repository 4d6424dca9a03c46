/*
 * Runs the window that follows a finished picture: it pays gems, farm rewards and a pack, and
 * plays their display. After Init, BeginOpening and PictureFinished set what is still due, and
 * ShowCompletedPanel starts the coroutines. ProgressSequence plays the strip when a pack is due
 * and can hand over to ShowRewards, which otherwise runs directly. Since the display takes seconds
 * and may not reach its end, _paid, _farmRewardsDrawn and _packGiven record what has been granted,
 * and PayOwedAtOnce uses them to grant just the rest. The video's reward stays outside those
 * records.
 */
#include "game/stickerbook/completion/StickerBookCompletedPanel.h"

#include "engine/base/Numeric.h"
#include "engine/ui/Slider.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/collections/CollectionController.h"
#include "game/collections/album/ProgressPoint.h"
#include "game/collections/packscene/PackSceneView.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/kit/Kit.h"
#include "game/common/widgets/RewardViews.h"
#include "game/core/logging/Logger.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/farm/FarmController.h"
#include "game/farm/FarmItemHandler.h"
#include "game/farm/MetaManager.h"
#include "game/farm/levels/FarmLevelController.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"

namespace game {
namespace {

constexpr CollectableInitiatorId Initiator = CollectableInitiatorType::CompletedStickerBook;
constexpr float CellSeconds = 0.15f;

} // namespace

void StickerBookCompletedPanel::Init(CoreContainer& core, StickerBookContainerBase& book) {
    _container = core;
    _stickerBookContainerBase = book;
    InitOverlayWindow();
    const bool withRewards = book.Setup().EnableRewardInCompletePopup;
    _videoRewardButton->OnClick.Subscribe(*this, &StickerBookCompletedPanel::VideoRewardClicked);
    _videoText->SetText("x" + WithDecimals(book.Setup().MultiplierCountCompletedReward, 1));
    // The level text with the tap hint, and the green button, are alternatives: the setup decides
    // here, once, which of them the window uses.
    _textLevelComplete->Node().Parent()->SetActive(withRewards);
    _tapToContinueText->SetActive(withRewards);
    _greenContinueButton->Node().SetActive(!withRewards);
}

int StickerBookCompletedPanel::HardFor(int stickerCount) const {
    const BookStickingSetup& setup = _stickerBookContainerBase->Setup();
    const bool pays = setup.AfterStickingReward && setup.EnableCompletedPopup && setup.EnableRewardInCompletePopup;
    return pays ? std::max(Saturate(setup.HardPerSticker * stickerCount), 0) : 0;
}

// Pays by difference against a running total. If 40 was settled before and the stickers are now
// worth 60, the first call returns 20 and raises _paid to 60; a second call returns 0. Whoever
// calls this must grant the result, because it already counts as paid.
int StickerBookCompletedPanel::TakeOwed(int stickerCount) {
    const int owed = std::max(HardFor(stickerCount) - _paid, 0);
    _paid += owed;
    return owed;
}

void StickerBookCompletedPanel::PictureFinished(bool isShowingRewards) {
    const BookStickingSetup& setup = _stickerBookContainerBase->Setup();
    _farmRewardsDue = isShowingRewards && setup.EnableCompletedPopup && setup.EnableRewardInCompletePopup;
    _farmRewardsDrawn = false;
}

// Each of the three grants checks its own record, so this may run before, during or after the
// animations, or twice, without granting anything again. A pack opened here is applied but not
// shown.
void StickerBookCompletedPanel::PayOwedAtOnce(int stickerCount) {
    if (const int owed = TakeOwed(stickerCount); owed > 0)
        (*_container->GameManager->ItemResourceManager)[ItemResourceType::Hard].AddTotalAmount(owed, Initiator);
    if (_farmRewardsDue && !_farmRewardsDrawn && FarmRewardsOn())
        DrawFarmRewards();

    if (_packDue && !_packGiven)
        OpenCompletionPack();
}

void StickerBookCompletedPanel::ShowCompletedPanel(int levelIndex, int rewardCount, bool isShowingRewards) {
    const BookStickingSetup& setup = _stickerBookContainerBase->Setup();
    Open();
    _rewardParent->DestroyChildren();
    _rewardItemViews.clear();
    _videoRewardButton->Node().SetActive(false);

    // With AfterStickingReward the count is a number of stickers; without it, the count is already
    // the amount to show.
    const float earned = setup.AfterStickingReward ? setup.HardPerSticker * rewardCount : rewardCount;
    _rewardCount = Saturate(earned);
    // The multiplier is applied before the conversion to a whole number, so fractions count: 15
    // stickers at 0.5 earn 7.5, and doubling that gives exactly 15.
    _videoRewardCount = Saturate(earned * setup.MultiplierCountCompletedReward);
    _textLevelComplete->SetText(fmt::format("Level {0} completed!", levelIndex));
    _packDue = EarnsPack(isShowingRewards);
    _packGiven = false;
    _progressPanel->SetActive(_packDue);
    // Set before the routine starts, so that IsPlayingPackStrip already holds during the strip's
    // opening delay.
    _stripPlaying = _packDue;
    if (_packDue) {
        SetProgressPanel();
        StartRoutine(ProgressSequence(rewardCount));
    } else if (isShowingRewards && setup.EnableRewardInCompletePopup) {
        StartRoutine(ShowRewards(rewardCount));
    }
}

// A completion that shows no rewards earns no pack either.
bool StickerBookCompletedPanel::EarnsPack(bool isShowingRewards) const {
    return isShowingRewards && _container->GameManager->CollectionController->IsStickerBookRewardEnable();
}

// Lays out the strip as it stands before the latest completion is played. Point i stands for
// completion first + i: with 5 completed, first is 3 and the points stand for 3, 4 and 5. From two
// completions on, at least two points must exist.
void StickerBookCompletedPanel::SetProgressPanel() {
    const int completed = _container->GameManager->LevelsProvider->CompletedAllLevelsCount();
    int points = 0;
    int target = 0;
    _container->GameManager->CollectionController->GetGoldPackProgress(points, target);
    int first = 0;
    if (completed >= 1)
        _progressPoints[0]->SetGoldImidiate();
    if (completed >= 2) {
        _progressPoints[1]->SetGoldImidiate();
        first = completed - 2;
    }
    for (size_t i = 0; i < _progressPoints.size(); ++i) {
        const int at = first + static_cast<int>(i);
        // Every target-th completion is marked as gold: with a target of 5 that is 5, 10 and so
        // on. Zero is excluded because it divides evenly too, and a target of 0 must not reach the
        // remainder.
        const bool gold = target > 0 && at != 0 && at % target == 0;
        _progressPoints[i]->Init(*_container, ProgressPointState::White,
                                 {gold ? ProgressPointType::GoldPack : ProgressPointType::DefaultPack});
    }
    const size_t resting = static_cast<size_t>(std::clamp(completed, 0, 2));
    // The slider rests one point short of the one that ProgressSequence will fill: with 5
    // completed it stands at point 1 and later moves to point 2.
    _progressSlider->SetNormalizedValue(completed == 0 ? 0 : GetSliderValueForPoint(*_progressPoints[resting - 1]));
}

// Fills the bar up to the new point, opens the pack, waits for the claim and then shows the
// rewards. The pack is granted only after several seconds, which is why PayOwedAtOnce has to cover
// an early end.
Routine StickerBookCompletedPanel::ProgressSequence(int stickerCount) {
    constexpr double StartDelay = 2.5;
    constexpr float MoveSeconds = 1;
    constexpr double AfterGold = 2.3;
    constexpr float Nudge = 16.5f;
    const int completed = _container->GameManager->LevelsProvider->CompletedAllLevelsCount();
    const size_t point = static_cast<size_t>(std::clamp(completed, 0, 2));
    co_await Seconds(StartDelay);
    co_await AnimateSliderToPoint(point, MoveSeconds, Ease::InCubic);
    _progressPoints[std::min(point, _progressPoints.size() - 1)]->SetGold();
    co_await Seconds(AfterGold);
    const std::optional<PackOpenResult> result = OpenCompletionPack();
    // There is no result if PayOwedAtOnce has already opened the pack or if opening it failed; the
    // strip then goes on without the pack scene.
    if (result) {
        const Ref<PackSceneView> scene = _container->GameManager->PackSceneView;
        scene->Show(*result, false);
        // The wait also ends if the scene itself goes away, since Claimed could then no longer be
        // read.
        co_await Until([scene] { return !scene || scene->Claimed; });
    }
    _stripPlaying = false;
    // From the second completion on, the points slide left and the fill goes back with them, to
    // where the previous point stands at this moment. Here point is 2, so point - 1 is valid. Both
    // tweens last MoveSeconds, so the single wait below covers them.
    if (completed >= 2) {
        const Vec3 at = _progressPointsParent->LocalPosition();
        Tween::LocalMove(*_progressPointsParent, at - Vec3(_pointsSpacing + Nudge, 0, 0), MoveSeconds)
            .Ease(Ease::OutBack);
        AnimateSliderToPoint(point - 1, MoveSeconds, Ease::OutBack);
        co_await Seconds(MoveSeconds);
    }
    if (_stickerBookContainerBase->Setup().EnableRewardInCompletePopup)
        co_await ShowRewards(stickerCount);
}

std::optional<PackOpenResult> StickerBookCompletedPanel::OpenCompletionPack() {
    // The pack is marked as given before the attempt, so a failure is logged and not tried again.
    if (std::exchange(_packGiven, true))
        return std::nullopt;
    CollectionController& collections = *_container->GameManager->CollectionController;
    try {
        int points = 0;
        int target = 0;
        // When the Gold pull returns nothing, the default pack is opened instead. Only the default
        // pack adds a point towards the next Gold one.
        if (collections.GetGoldPackProgress(points, target) >= 1)
            if (std::optional<PackOpenResult> gold = collections.PurchaseGoldPull())
                return gold;
        PackOpenResult result = collections.OpenPackAndApply(PackId::Default, false, false);
        collections.AddPoints(1);
        return result;
    } catch (const std::exception& failure) {
        Logger::ExceptionOccuredBy(failure, *this, "opening the completion's pack");
    }
    return std::nullopt;
}

Tween StickerBookCompletedPanel::AnimateSliderToPoint(size_t pointIndex, float duration, Ease ease) {
    // The previous tween has to stop first, or two of them would write the slider's value in the
    // same frames.
    _progressTween.Kill();
    const float target = GetSliderValueForPoint(*_progressPoints[std::min(pointIndex, _progressPoints.size() - 1)]);
    _progressTween =
        Tween::Property(*_progressSlider, &Slider::NormalizedValue, &Slider::SetNormalizedValue, target, duration)
            .Ease(ease);
    return _progressTween;
}

// Converts the point's world position into the space of the fill's parent and returns its share of
// the width. For a bar from -200 to 200, a point at x = 100 gives 300 / 400 = 0.75. Without a
// fill, a rectangle or a usable width it returns the present value, so the slider stays where it
// is.
float StickerBookCompletedPanel::GetSliderValueForPoint(const ProgressPoint& point) const {
    constexpr float Narrowest = 0.0001f;
    const Ref<RectTransform> fill = _progressSlider->Fill;
    if (!fill || !point.RectTransform())
        return _progressSlider->NormalizedValue();
    const RectTransform& bar = *fill->Node().Parent()->Find<RectTransform>();
    const Rect area = bar.LocalRect();
    if (area.Width() <= Narrowest)
        return _progressSlider->NormalizedValue();
    const Vec3 local = glm::inverse(bar.Node().WorldMatrix()) * Vec4(point.Node().Position(), 1);
    return Clamp01((local.x - area.Min.x) / area.Width());
}

Routine StickerBookCompletedPanel::ShowRewards(int stickerCount) {
    co_await Seconds(1);
    // The button is shown before the gems fly, because FlyGems takes its starting point from it.
    _videoRewardButton->Node().SetActive(true);
    if (const int owed = TakeOwed(stickerCount); owed > 0)
        FlyGems(owed);
    co_await Seconds(0.35f);
    // The cell shows the whole reward, although only the part still owed was flown above.
    AddCell(_container->GameManager->IconAssetsService->GetSpriteByType(ItemResourceType::Hard), _rewardCount);
    co_await Seconds(CellSeconds);
    // Checked after the waits, because PayOwedAtOnce may have drawn the rewards in the meantime.
    if (!_farmRewardsDue || _farmRewardsDrawn || !FarmRewardsOn())
        co_return;
    DrawFarmRewards();
    if (_resourceRewards.empty() && _farmRewards.empty()) {
        _rewardParent->SetActive(false);
        co_return;
    }
    const IconAssetsService& icons = *_container->GameManager->IconAssetsService;
    const FarmItemHandler& plants = *_container->GameManager->MetaManager->FarmController->FarmItemHandler;
    // Both loops run over a copy: the routine is suspended between cells, and a new draw could
    // refill the member while the loop still holds iterators into it.
    for (const ItemResourceData& reward : std::vector(_resourceRewards)) {
        AddCell(icons.GetSpriteByType(reward.ItemResourceType), reward.Count);
        co_await Seconds(CellSeconds);
    }
    for (const FarmResourceData& reward : std::vector(_farmRewards)) {
        AddCell(plants.GetIconSprite(reward.Resource), reward.Count);
        co_await Seconds(CellSeconds);
    }
}

bool StickerBookCompletedPanel::FarmRewardsOn() const {
    return _container->GameManager->MetaManager->FarmController->IsFarmRewardsEnabled;
}

void StickerBookCompletedPanel::DrawFarmRewards() {
    _farmRewardsDrawn = true;
    _container->GameManager->FarmLevelController->GetStickingRewardList(_resourceRewards, _farmRewards);
}

void StickerBookCompletedPanel::AddCell(Sprite icon, int amount) {
    auto& cell = Ui(*_rewardParent).Place<NumberAnimatorRewardItemView>();
    cell.Node().Add<kit::Entrance>();
    cell.Setup(std::move(icon), amount);
    // Kept so that OnVideoRewarded can multiply the cells that are already on show.
    _rewardItemViews.push_back(cell);
}

// One request at a time: a second press while the first is unanswered would pay twice.
void StickerBookCompletedPanel::VideoRewardClicked() {
    if (std::exchange(_isVideoPending, true))
        return;
    const auto answer = [this](bool rewarded) {
        // Cleared on either answer, so that the player can try again after a video that gave no
        // reward.
        _isVideoPending = false;
        // An answer that comes when the button is hidden pays nothing. That covers a reward
        // already taken, and a panel that was shown anew and has not yet reached its rewards.
        if (rewarded && _videoRewardButton->Node().IsActiveSelf())
            OnVideoRewarded();
    };
    _container->InterstitialsController->ShowAvailableRewarded(AdPlaceIds::RewardedCompletedStickerbookPlaceId,
                                                               {*this, answer});
}

void StickerBookCompletedPanel::OnVideoRewarded() {
    const BookStickingSetup& setup = _stickerBookContainerBase->Setup();
    FlyGems(_videoRewardCount);
    if (setup.EnhancedX2CompleteStickerButton) {
        // These lists are local and are not displayed; the cells already on screen are multiplied
        // instead of new ones being added.
        std::vector<ItemResourceData> items;
        std::vector<FarmResourceData> plants;
        _container->GameManager->FarmLevelController->GetStickingRewardList(items, plants);
        for (const auto& cell : _rewardItemViews)
            cell->SetDouble(setup.MultiplierCountCompletedReward);
    }
    // Hiding the button marks the video reward as taken, since the answer above checks for it.
    _videoRewardButton->Node().SetActive(false);
}

void StickerBookCompletedPanel::FlyGems(int count) const {
    _container->GameManager->UIHolder->ItemVisualSpawner->CreateItemsVisual(
        ItemResourceType::Hard, count, ScreenPointOf(_videoRewardButton), Initiator);
}

// The restart's save point pays what is still owed, and takes the window away.
void StickerBookCompletedPanel::Close(Action) {
    if (GetPopUpState() == PopUpState::Closing)
        return;
    // The state changes before the book is told, so a second tap or a nested call returns above
    // and the restart is requested once.
    SetPopUpState(PopUpState::Closing);
    _stickerBookContainerBase->CompletedCloseStickerBook();
}

} // namespace game
