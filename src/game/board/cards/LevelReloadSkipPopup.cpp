/*
 * Ends a level's reload early in exchange for hard currency or a rewarded video. Show ties the
 * popup to one level and its timer and starts a routine that renews the price each second, while
 * Update redraws the countdown and closes the popup once the timer has no activity. Both ways of
 * paying finish the wait through CompleteIfRunning. Close stops the routine and forgets the level
 * and timer, so these are held only from Show to Close.
 */
#include "game/board/cards/LevelReloadSkipPopup.h"

#include <fmt/format.h>

#include "engine/base/Numeric.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/BackgroundEventTrigger.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupButtonsGroup.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/timers/WaitActivityWrap.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/shop/window/StoreWindow.h"

namespace game {
namespace {

constexpr const char* RewardPlaceID = "ad_rewarded_skip_reloads";
// With a multiplier of 1, a minute left costs 60 / 3 = 20.
constexpr float SecondsPerPriceUnit = 3;

// A reload can end by itself before the payment gets here, so a timer that is gone or no longer in
// progress is left alone.
void CompleteIfRunning(const Ref<WaitActivityWrap>& timer) {
    if (timer && timer->GetCurrentState() == WaitActivityWrapState::InProgress)
        timer->Complete();
}

} // namespace

void LevelReloadSkipPopup::Init(CoreContainer& core, BackgroundEventTrigger& backgroundEventTrigger) {
    InitOverlayWindow();
    _core = core;
    backgroundEventTrigger.PointerDown.Subscribe(*this, [this] { Close(); });
    _multiplierHardPrice = YebKit::gameConfig().reload_skip_price_multiplier;
    _isShowedRvButton = YebKit::gameConfig().enable_rv_skip_button == 1;
    _buttonsGroup->ShowBuyButton();
    _buttonsGroup->HardButton->Button->OnClick.Subscribe(*this, &LevelReloadSkipPopup::SkipForHard);
    if (_isShowedRvButton)
        _buttonsGroup->VideoButton->Button->OnClick.Subscribe(*this, &LevelReloadSkipPopup::SkipForVideo);
    else
        _buttonsGroup->VideoButton->Hide();
}

void LevelReloadSkipPopup::Show(LevelSceneParametres& level, WaitActivityWrap& timer) {
    // Asking again for the level on display changes nothing. Close clears the level, so the same
    // one can be shown again later.
    if (_levelSceneParametres == &level)
        return;
    Open();
    _levelSceneParametres = level;
    _timedCartReloadsActivityWrap = timer;
    _levelImage->SetSprite(level.Level->SdfLevelSprite);
    _nameLevelText->SetText("Level " + level.Level->LevelName);
    // Going straight from one level to another does not pass through Close, so the former loop is
    // ended here.
    _priceLoop.Stop();
    _priceLoop = StartRoutine(FollowPrice());
    // Fills in the countdown at once, so the previous level's time is not seen.
    Update();
}

void LevelReloadSkipPopup::Hide(LevelCyclicId id) {
    if (!_levelSceneParametres || _levelSceneParametres->Id() == id)
        Close();
}

void LevelReloadSkipPopup::Open(Action onOpen) {
    // Tested before the base class opens the window, so that moving an open popup to another level
    // does not count as a second offer.
    if (_isShowedRvButton && !OpenedOrOpening(GetPopUpState()))
        YebKitTrack::TrackEvent("rewarded_offer", RewardPlaceID);
    OverlayWindow::Open(onOpen);
}

void LevelReloadSkipPopup::Close(Action onClose) {
    _priceLoop.Stop();
    _levelSceneParametres = nullptr;
    _timedCartReloadsActivityWrap = nullptr;
    OverlayWindow::Close(onClose);
}

float LevelReloadSkipPopup::SecondsLeft() const {
    return _timedCartReloadsActivityWrap ? _timedCartReloadsActivityWrap->GetRemainingSeconds().value_or(0) : 0;
}

void LevelReloadSkipPopup::Update() {
    // A card that becomes complete drops its reload without completing it.
    if (_timedCartReloadsActivityWrap && !_timedCartReloadsActivityWrap->GetActivity())
        return Close();
    const TimeParts left(SecondsLeft());
    _timerText->SetText(fmt::format("{:02}:{:02}", left.Minutes, left.Seconds));
}

Routine LevelReloadSkipPopup::FollowPrice() {
    while (true) {
        // The price falls with the time left: at 100 seconds and a multiplier of 1 it is 33. At 1
        // second it would round to 0, so it is held at 1 or more.
        _currentHardPrice = std::max(RoundToInt(SecondsLeft() / SecondsPerPriceUnit * _multiplierHardPrice), 1);
        _buttonsGroup->HardButton->TextInButton->SetText(std::to_string(_currentHardPrice));
        co_await Seconds(1);
    }
}

// Charges the price last written on the button, not one worked out at the tap. Too small a balance
// opens the store instead, and if no time is left nothing is charged. The popup closes in all
// three cases.
void LevelReloadSkipPopup::SkipForHard() {
    ItemResource& hard = (*_core->GameManager->ItemResourceManager)[ItemResourceType::Hard];
    if (hard.ActualCount() < _currentHardPrice) {
        _core->GameManager->UIHolder->WindowsStore->Show(StoreWindow::Anchor::NotScroll,
                                                         CollectableInitiatorType::SkipReloadLevel, 1);
    } else if (SecondsLeft() > 0) {
        hard.AddTotalAmount(-_currentHardPrice, CollectableInitiatorType::SkipReloadLevel);
        CompleteIfRunning(_timedCartReloadsActivityWrap);
    }
    Close();
}

// The reload may end, and the popup with it, while the video plays.
void LevelReloadSkipPopup::SkipForVideo() {
    // Keeps its own reference to the timer, because Close empties the field and the reward must
    // still reach the reload it was watched for.
    const auto onClosed = [this, timer = _timedCartReloadsActivityWrap](bool rewarded) {
        if (rewarded)
            CompleteIfRunning(timer);
        Close();
    };
    _core->InterstitialsController->ShowAvailableRewarded(RewardPlaceID, {*this, onClosed});
}

} // namespace game
