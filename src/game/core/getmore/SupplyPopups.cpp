#include "game/core/getmore/SupplyPopups.h"

#include "engine/ui/Control.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/screens/GameState.h"
#include "game/sdk/placements/AdPlaceIds.h"

namespace game {

GetMoreSoftPopup::GetMoreSoftPopup()
    : GetMorePopup({ItemResourceType::Soft, CollectableInitiatorType::GetMoreSoft, AdPlaceIds::RewardedSoftPlaceId}) {}

void GetMoreSoftPopup::Init(CoreContainer& core) {
    InitOffer(core);
    _forGems.Button->OnClick.Subscribe(*this, [this] {
        TryBuy(_forGems, Offer());
        Close();
    });
}

void GetMoreSoftPopup::Open(Action onOpen) {
    _forGems.Show('x', Offer());
    Video.Show('x', {.RewardCount = VideoReward()});
    OpenOffer(onOpen);
    PointAt(_forGems, Offer().Price);
}

GetMorePrice GetMoreSoftPopup::Offer() const {
    // TODO(farm): under the progressive economy the count is GetOptimalHardSoftCount(price).
    return Setup().GetMoreSoftPrice;
}

int GetMoreSoftPopup::VideoReward() const {
    // TODO(farm): under the progressive economy, GetOptimalRVSoftCount().
    return std::max(Setup().SoftRVReward, 0);
}

GetMoreHardPanel::GetMoreHardPanel()
    : GetMorePopup({ItemResourceType::Hard, CollectableInitiatorType::GetMoreHardPanel, AdPlaceIds::RewardedHardPlaceId,
                    /*CloseBlockSeconds=*/0}) {}

void GetMoreHardPanel::Init(CoreContainer& core) {
    InitOffer(core);
    Video.Show('+', {.RewardCount = VideoReward()});
}

WaterMessagePopup::WaterMessagePopup()
    : GetMorePopup(
          {ItemResourceType::Water, CollectableInitiatorType::WaterMessagePopup, AdPlaceIds::RewardedWaterPlaceId}) {}

void WaterMessagePopup::Init(CoreContainer& core) {
    InitOffer(core);
    _forGems.Button->OnClick.Subscribe(*this, &WaterMessagePopup::Buy);
    _playButton->OnClick.Subscribe(*this, &WaterMessagePopup::Play);
}

// It opens by itself, so it reports no offer and can be closed at once.
void WaterMessagePopup::Open(Action onOpen) {
    _forGems.Show('+', Offer());
    Video.Show('+', {.RewardCount = VideoReward()});
    IsNeedShown() = true;
    if (TutorialState() == 0)
        ShowFinger(true);
    OverlayWindow::Open(onOpen);
}

GetMorePrice WaterMessagePopup::Offer() const {
    // TODO(farm): under the progressive economy the count is GetOptimalHardWaterCount(price).
    return Setup().GetMoreWaterPrice;
}

int WaterMessagePopup::VideoReward() const {
    // TODO(farm): under the progressive economy, GetOptimalRVWaterCount().
    return std::max(Setup().WaterRVReward, 0);
}

void WaterMessagePopup::OnVideoAnswered(bool earned) {
    if (earned)
        IsNeedShown() = false;
}

void WaterMessagePopup::Buy() {
    if (TryBuy(_forGems, Offer()))
        IsNeedShown() = false;
    Close();
}

void WaterMessagePopup::Play() {
    if (TutorialState() == 0) {
        TutorialState() = 1;
        ShowFinger(false);
    }
    IsNeedShown() = false;
    _core->GameManager->EnterState<GameState>();
    Close();
}

void WaterMessagePopup::ShowFinger(bool show) const {
    if (_playFinger->Node().IsActiveSelf() == show)
        return;
    // TODO(farm): Mute the FarmTutorial when the finger shows, and UnMute it when it hides.
    _playFinger->Node().SetActive(show);
}

bool& WaterMessagePopup::IsNeedShown() const {
    return _core->Save().FarmProperties.IsNeedWaterPopupShowed;
}

int& WaterMessagePopup::TutorialState() const {
    return _core->Save().FarmProperties.TutorialProperties.GetWaterTutorialState;
}

} // namespace game
