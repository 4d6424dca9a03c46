#include "game/stickerbook/completion/StickerBookCompletedPanel.h"

#include "engine/base/Numeric.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/kit/Kit.h"
#include "game/common/widgets/RewardViews.h"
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
    _textLevelComplete->Node().Parent()->SetActive(withRewards);
    _tapToContinueText->SetActive(withRewards);
    _greenContinueButton->Node().SetActive(!withRewards);
}

int StickerBookCompletedPanel::HardFor(int stickerCount) const {
    const BookStickingSetup& setup = _stickerBookContainerBase->Setup();
    const bool pays = setup.AfterStickingReward && setup.EnableCompletedPopup && setup.EnableRewardInCompletePopup;
    return pays ? std::max(Saturate(setup.HardPerSticker * stickerCount), 0) : 0;
}

int StickerBookCompletedPanel::TakeOwed(int stickerCount) {
    const int owed = std::max(HardFor(stickerCount) - _paid, 0);
    _paid += owed;
    return owed;
}

void StickerBookCompletedPanel::PayOwedAtOnce(int stickerCount) {
    if (const int owed = TakeOwed(stickerCount); owed > 0)
        (*_container->GameManager->ItemResourceManager)[ItemResourceType::Hard].AddTotalAmount(owed, Initiator);
    if (!_farmRewardsDrawn && FarmRewardsOn())
        DrawFarmRewards();

    // TODO(collections): open this completion's pack, once, if the strip has not.
}

void StickerBookCompletedPanel::ShowCompletedPanel(int levelIndex, int rewardCount, bool isShowingRewards) {
    const BookStickingSetup& setup = _stickerBookContainerBase->Setup();
    Open();
    _rewardParent->DestroyChildren();
    _rewardItemViews.clear();
    _videoRewardButton->Node().SetActive(false);

    const float earned = setup.AfterStickingReward ? setup.HardPerSticker * rewardCount : rewardCount;
    _rewardCount = Saturate(earned);
    _videoRewardCount = Saturate(earned * setup.MultiplierCountCompletedReward);
    _textLevelComplete->SetText(fmt::format("Level {0} completed!", levelIndex));
    // TODO(collections): when pictures earn packs and rewards are shown, play the pack strip before the rewards.
    if (isShowingRewards && setup.EnableRewardInCompletePopup)
        StartRoutine(ShowRewards(rewardCount));
}

Routine StickerBookCompletedPanel::ShowRewards(int stickerCount) {
    co_await Seconds(1);
    _videoRewardButton->Node().SetActive(true);
    if (const int owed = TakeOwed(stickerCount); owed > 0)
        FlyGems(owed);
    co_await Seconds(0.35f);
    AddCell(_container->GameManager->IconAssetsService->GetSpriteByType(ItemResourceType::Hard), _rewardCount);
    co_await Seconds(CellSeconds);
    if (!FarmRewardsOn() || _farmRewardsDrawn)
        co_return;
    DrawFarmRewards();
    if (_resourceRewards.empty() && _farmRewards.empty()) {
        _rewardParent->SetActive(false);
        co_return;
    }
    const IconAssetsService& icons = *_container->GameManager->IconAssetsService;
    const FarmItemHandler& plants = *_container->GameManager->MetaManager->FarmController->FarmItemHandler;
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
    _rewardItemViews.push_back(cell);
}

// One request at a time: a second press while the first is unanswered would pay twice.
void StickerBookCompletedPanel::VideoRewardClicked() {
    if (std::exchange(_isVideoPending, true))
        return;
    const auto answer = [this](bool rewarded) {
        _isVideoPending = false;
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
        std::vector<ItemResourceData> items;
        std::vector<FarmResourceData> plants;
        _container->GameManager->FarmLevelController->GetStickingRewardList(items, plants);
        for (const auto& cell : _rewardItemViews)
            cell->SetDouble(setup.MultiplierCountCompletedReward);
    }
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
    SetPopUpState(PopUpState::Closing);
    _stickerBookContainerBase->CompletedCloseStickerBook();
}

} // namespace game
