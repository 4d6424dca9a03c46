/*
 * Gives the coin, gem and water popups their terms and their reactions to presses, on top of
 * GetMorePopup. Init wires the buttons and has to run before Open. The coin and water popups
 * rewrite their labels at each Open from the same Offer that a press later hands to TryBuy. The
 * water popup also keeps two values in the save: whether it is still needed, and how far its
 * tutorial has come.
 */
#include "game/core/getmore/SupplyPopups.h"

#include "engine/ui/Control.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/config/FarmSetup.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/screens/GameState.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/farm/tutorial/FarmTutorial.h"
#include "game/sdk/placements/AdPlaceIds.h"

namespace game {

GetMoreSoftPopup::GetMoreSoftPopup()
    : GetMorePopup({ItemResourceType::Soft, CollectableInitiatorType::GetMoreSoft, AdPlaceIds::RewardedSoftPlaceId}) {}

void GetMoreSoftPopup::Init(CoreContainer& core) {
    InitOffer(core);
    _forGems.Button->OnClick.Subscribe(*this, [this] {
        TryBuy(_forGems, Offer());
        // Runs whatever TryBuy answered, so a player short of gems leaves this popup for the shop.
        Close();
    });
}

void GetMoreSoftPopup::Open(Action onOpen) {
    _forGems.Show('x', Offer());
    Video.Show('x', {.RewardCount = VideoReward()});
    OpenOffer(onOpen);
    PointAt(_forGems, Offer().Price);
}

namespace {

const FarmController& Farm(const CoreContainer& core) {
    return *core.GameManager->MetaManager->FarmController;
}

// Under the progressive economy, coins and water are worth what they are on the player's farm.
bool Progressive(const CoreContainer& core) {
    return Farm(core).FarmSetup().ProgressiveConfig.Enabled;
}

} // namespace

// Works on a copy of the configured offer: the price always stays as configured, and only the
// count is replaced when the progressive economy is on.
GetMorePrice GetMoreSoftPopup::Offer() const {
    GetMorePrice offer = Setup().GetMoreSoftPrice;
    if (Progressive(*_core))
        offer.RewardCount = Farm(*_core).GetOptimalHardSoftCount(offer.Price);
    return offer;
}

int GetMoreSoftPopup::VideoReward() const {
    // A negative configured reward counts as 0; the progressive count is used as it comes.
    return Progressive(*_core) ? Farm(*_core).GetOptimalRVSoftCount() : std::max(Setup().SoftRVReward, 0);
}

GetMoreHardPanel::GetMoreHardPanel()
    : GetMorePopup({ItemResourceType::Hard, CollectableInitiatorType::GetMoreHardPanel, AdPlaceIds::RewardedHardPlaceId,
                    /*CloseBlockSeconds=*/0}) {}

void GetMoreHardPanel::Init(CoreContainer& core) {
    InitOffer(core);
    // The reward is the constant 25, so the label is written once here and Open has nothing to
    // refresh.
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
    // Stays set in the save until a purchase, an earned video or Play clears it; merely closing
    // the popup leaves it set.
    IsNeedShown() = true;
    // State 0 lasts until Play moves it to 1, so the finger returns at each opening before that.
    if (TutorialState() == 0)
        ShowFinger(true);
    OverlayWindow::Open(onOpen);
}

void WaterMessagePopup::Close(Action onClose) {
    ShowFinger(false);
    GetMorePopup::Close(std::move(onClose));
}

void WaterMessagePopup::ForceClose() {
    ShowFinger(false);
    GetMorePopup::ForceClose();
}

GetMorePrice WaterMessagePopup::Offer() const {
    GetMorePrice offer = Setup().GetMoreWaterPrice;
    if (Progressive(*_core))
        offer.RewardCount = Farm(*_core).GetOptimalHardWaterCount(offer.Price);
    return offer;
}

int WaterMessagePopup::VideoReward() const {
    return Progressive(*_core) ? Farm(*_core).GetOptimalRVWaterCount() : std::max(Setup().WaterRVReward, 0);
}

void WaterMessagePopup::OnVideoAnswered(bool earned) {
    if (earned)
        IsNeedShown() = false;
}

void WaterMessagePopup::Buy() {
    // On false the flag stays set, since no water was bought.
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
    // Acting only on a change keeps Mute and UnMute paired: hiding an already hidden finger, as
    // when Close follows Play, must not unmute the hints a second time.
    if (_playFinger->Node().IsActiveSelf() == show)
        return;
    const Ref<FarmTutorial> hints = Farm(*_core).FarmTutorial;
    if (hints)
        show ? hints->Mute() : hints->UnMute();
    _playFinger->Node().SetActive(show);
    if (show)
        _playFinger->Play(TutorialFinger::TutorFingerClick);
}

// Returns a reference into the save data, so assigning to the result changes the save itself.
bool& WaterMessagePopup::IsNeedShown() const {
    return _core->Save().FarmProperties.IsNeedWaterPopupShowed;
}

int& WaterMessagePopup::TutorialState() const {
    return _core->Save().FarmProperties.TutorialProperties.GetWaterTutorialState;
}

} // namespace game
