/*
 * Runs a countdown on a single popup and then asks AdsManager for the interstitial. ShowPopup sets
 * up the state, Update drains the time, and HidePopUp ends the countdown and either hands the
 * close callback on to the ad or calls it directly.
 */
#include "game/sdk/ads/YebKitInterstitialCirclePopup.h"

#include "engine/base/Global.h"
#include "engine/base/Numeric.h"
#include "engine/base/Time.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/ads/AdsManager.h"
#include "game/sdk/services/PKUtils.h"
#include "game/sdk/services/YebKitAssets.h"

namespace game {
namespace {

Ref<YebKitInterstitialCirclePopup>& InstanceSlot() {
    return Global<Ref<YebKitInterstitialCirclePopup>>();
}

} // namespace

YebKitInterstitialCirclePopup& YebKitInterstitialCirclePopup::GetInstance() {
    auto& instance = InstanceSlot();
    if (instance)
        return *instance;
    instance = PKUtils::FindComponentOnRootObjects<YebKitInterstitialCirclePopup>();
    if (!instance)
        instance = YebKitAssets::Instance().InterstitialPopup.Instantiate();
    Scenes::KeepAcrossLoads(instance);
    instance->Node().SetActive(false);
    return *instance;
}

// Looks at the slot instead of calling GetInstance, so that merely asking does not create the
// popup.
bool YebKitInterstitialCirclePopup::IsShowing() {
    return InstanceSlot() && InstanceSlot()->_isShowing;
}

bool YebKitInterstitialCirclePopup::ShowPopup(const std::string& place, Action onInterstitialClosed, int countdown) {
    if (_isShowing) {
        YebKit::trackEvent("pk_interstitial_popup_skip", place, _place);
        return false;
    }
    _interstitialCloseCallback = onInterstitialClosed;
    _place = place;
    _duration = countdown > 0 ? countdown : YebKit::remoteConfig().ads_settings.pk_interstitial_popup_delay;
    // A configured delay of 0 or less leaves no time, so the first update that counts goes
    // straight on to the ad.
    _remainingTime = std::max(_duration, 0.0f);
    Refresh();
    YebKit::trackEvent("pk_interstitial_popup_show", 0, countdown, place);
    Node().SetActive(true);
    _isShowing = true;
    _isPaused = _shouldSkipUpdate = false;
    return true;
}

void YebKitInterstitialCirclePopup::Update() {
    if (!_isShowing || _isPaused || std::exchange(_shouldSkipUpdate, false))
        return;
    _remainingTime = std::max(_remainingTime - Time::UnscaledDelta(), 0.0f);
    Refresh();
    // The exact comparison works because the clamp above yields exactly 0 once the time is used
    // up.
    if (_remainingTime == 0)
        HidePopUp("pk_interstitial_popup_hide", false, "");
}

void YebKitInterstitialCirclePopup::Refresh() {
    // With a duration of 5 and 1.2 seconds left, the bar stands at 0.24 and the text says 2.
    // Rounding up keeps the text from reaching 0 before the time is out.
    progressBar->SetFillAmount(_duration > 0 ? _remainingTime / _duration : 0);
    timerText->SetText(std::to_string(CeilToInt(_remainingTime)));
}

void YebKitInterstitialCirclePopup::HidePopUp(const std::string& eventName, bool force,
                                              const std::string& rewardPlace) {
    Node().SetActive(false);
    // This has to come before ShowInterstitial, which refuses every show while the popup counts as
    // showing.
    _isShowing = false;
    YebKit::trackEvent(eventName, _place, rewardPlace.empty() ? "" : "rewarded_placement: " + rewardPlace);
    const Action onClose = std::exchange(_interstitialCloseCallback, {});
    // When AdsManager returns false it has dropped the callback uncalled, so it is called here; on
    // true it is called when the ad closes.
    if (force || !AdsManager::Instance().ShowInterstitial(_place, onClose))
        onClose();
}

// The first frame after a pause may carry the time that was spent away.
void YebKitInterstitialCirclePopup::OnPause(bool paused) {
    _isPaused = paused;
    _shouldSkipUpdate = !paused;
}

} // namespace game
