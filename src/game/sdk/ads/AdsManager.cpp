/*
 * Stands between the game's requests for ads and the native side's reports that they have closed.
 * A show stores the caller's callback, pauses the audio and asks the native side to begin; the
 * matching closed handler resumes the audio, empties the slot and calls the callback, while a
 * refused start is rolled back at once. A filled slot is also what marks a show as pending. The
 * flow that offers a reward instead of an interstitial keeps callbacks of its own, and its close
 * callback runs after that of the ad that closed.
 */
#include "game/sdk/ads/AdsManager.h"

#include "engine/base/Global.h"
#include "engine/platform/Device.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/ads/YebKitInterstitialCirclePopup.h"
#include "game/sdk/config/RemoteConfigManager.h"
#include "game/sdk/promo/CrossPromo.h"
#include "game/sdk/rii/YebKitRiiNotification.h"
#include "game/sdk/rii/YebKitRiiPopup.h"
#include "game/sdk/services/PKUtils.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

constexpr int QueryIntervalMs = 500;

// Android silences a covered application by itself.
void SetAudioPaused(bool paused, std::string_view logLine) {
    Device& device = Service<Device>();
    if (device.Platform != PlatformKind::IPhone)
        return;
    YebKitDebug::LogFormat("{}{}", logLine, device.AudioPaused);
    device.AudioPaused = paused;
}

void AudioPause() {
    SetAudioPaused(true, "[YebKit] AudioPause ");
}

void AudioResume() {
    SetAudioPaused(false, "[YebKit] AudioResume ");
}

} // namespace

AdsManager& AdsManager::Instance() {
    return Global<AdsManager>();
}

// The interval counts from the last query that went through, not from the last call, so constant
// polling still gets fresh answers. With calls at 0, 300 and 600 ms, the first and third go
// through and the second is refused.
bool AdsManager::Availability::BeginQuery(std::string_view method) {
    const std::int64_t now = PKUtils::MonotonicMs();
    if (LastCheckTimestampMs && now - *LastCheckTimestampMs < QueryIntervalMs) {
        YebKitDebug::LogWarning(
            fmt::format("Method {} is called more than once within {} ms.", method, QueryIntervalMs));
        return false;
    }
    LastCheckTimestampMs = now;
    return true;
}

// Within the interval the stored answer is returned whatever the place or countdown, because all
// interstitials share one record.
bool AdsManager::IsInterstitialAvailable(const std::string& place, int countdown) {
    if (_interstitial.BeginQuery("IsInterstitialAvailable"))
        _interstitial.HasAd = PKBridgeManager::IsInterstitialAvailable(place, countdown);
    return _interstitial.HasAd;
}

bool AdsManager::IsRewardedAvailable(const std::string& place) {
    if (_rewarded.BeginQuery("IsRewardedAvailable"))
        _rewarded.HasAd = PKBridgeManager::IsRewardedAvailable(place);
    return _rewarded.HasAd;
}

// A place is off only when the configuration is ready and lists it with that status. An unlisted
// place is not off, nor is any place before the configuration is there.
bool AdsManager::IsPlaceStatusOff(const std::string& place) const {
    const RemoteConfigManager& remote = RemoteConfigManager::Instance();
    const RCAdsPlaceDTO* listed = remote.Initialized() ? remote.Config().findAdsPlace(place) : nullptr;
    return listed && listed->status == ADS_PLACE_STATUS_OFF;
}

// A running countdown counts as pending although it has filled no slot yet: that happens when the
// popup runs out and calls ShowInterstitial.
bool AdsManager::IsShowPending() const {
    return _interstitialCloseCallback || _rewardedCallback || YebKitInterstitialCirclePopup::IsShowing();
}

bool AdsManager::ShowInterstitial(const std::string& place, Action onClose, Action onShow) {
    if (IsShowPending() || !IsInterstitialAvailable(place, 0))
        return false;
    // The slot is filled before onShow and the native call, so a show requested from inside onShow
    // is refused.
    _interstitialCloseCallback = onClose;
    // Called before the native side is asked, so it runs even if the start is then refused and the
    // result is false.
    Guarded(onShow);
    AudioPause();
    // The ad is about to be used up, so the stored answer is withdrawn; otherwise a check within
    // the interval could still report it.
    _interstitial.HasAd = false;
    if (PKBridgeManager::ShowInterstitial(place, 0))
        return true;
    // After a refused start the callback is dropped without being called. A caller that gets false
    // has to carry on by itself, as the countdown popup does.
    AudioResume();
    _interstitialCloseCallback.reset();
    return false;
}

bool AdsManager::ShowInterstitialWithTimerPopUp(const std::string& place, int countdown, Action onShow,
                                                Action onClose) {
    // A running popup is deliberately let through to ShowPopup, which refuses the second countdown
    // and sends the skip event. Testing IsShowPending here would lose that event.
    if (_interstitialCloseCallback || _rewardedCallback || !IsInterstitialAvailable(place, countdown))
        return false;
    // Called only for a countdown that is about to begin, not for a request made during another
    // one.
    if (!YebKitInterstitialCirclePopup::IsShowing())
        Guarded(onShow);
    return YebKitInterstitialCirclePopup::GetInstance().ShowPopup(place, onClose, countdown);
}

// Unlike an interstitial, a rewarded show that cannot start is reported through the callback, with
// false.
void AdsManager::ShowRewarded(const std::string& place, Callback<bool> onClose) {
    if (IsShowPending() || !IsRewardedAvailable(place))
        return onClose(false);
    _rewardedCallback = onClose;
    AudioPause();
    if (PKBridgeManager::ShowRewarded(place)) {
        _rewarded.HasAd = false;
        return;
    }
    AudioResume();
    _rewardedCallback.reset();
    onClose(false);
}

// A callback leaves its slot before it is called, because it may start the next show.
void AdsManager::OnInterstitialClosed() {
    YebKitDebug::Log("AdsManager.OnInterstitialClosed");
    AudioResume();
    // Both callbacks are taken out before either is called. If the first one starts a new flow,
    // the close callback of that flow stays in its member and is not set off by this close.
    const Action riiClose = std::exchange(_riiCloseCallback, {});
    if (const auto onClose = std::exchange(_interstitialCloseCallback, std::nullopt))
        (*onClose)();
    riiClose();
}

void AdsManager::OnRewardedClosed(bool rewarded) {
    YebKitDebug::LogFormat("AdsManager.OnRewardedClosed: rewarded={}", rewarded);
    AudioResume();
    const Action riiClose = std::exchange(_riiCloseCallback, {});
    if (const auto onClose = std::exchange(_rewardedCallback, std::nullopt))
        (*onClose)(rewarded);
    riiClose();
}

bool AdsManager::ShowInterstitialOrRewarded(const std::string& place, int countdown,
                                            Callback<PKRiiPopupState> onStateChanged, Action onClose) {
    if (YebKitRiiPopup::IsShowing()) {
        YebKitDebug::LogWarning("RII flow skipped: popup is already showing.");
        return false;
    }
    _riiStateChangedCallback = onStateChanged;
    _riiCloseCallback = onClose;
    if (PKBridgeManager::ShowRewardInsteadInterstitial(place, countdown))
        return true;
    // Left in place, this callback would be called when some later ad closes.
    _riiCloseCallback = {};
    return false;
}

void AdsManager::OnRewardInsteadInterstitialUiStart(int type, int duration, const std::string& rewardData) {
    const auto state = static_cast<PKRiiUiState>(type);
    // The skip state ends the flow here: the close callback is called without waiting for an ad to
    // close.
    if (state == PKRiiUiState::SkipNotification) {
        YebKitRiiPopup::HideIfExists();
        YebKitRiiNotification::GetSkipInstance().Show(
            RCRiiRewardItemDTO{.Type = static_cast<int>(PKRiiRewardType::Skip)}, RiiUiConfig().skip_notif);
        return InvokeRiiCloseCallback();
    }
    // Unreadable reward data is reported, but the popup still opens, with a default reward.
    const auto reward = RCRiiRewardItemDTO::Parse(rewardData);
    if (!reward)
        HandleError("Failed to parse RII UI reward data.", rewardData);
    YebKitRiiPopup::GetInstance().Show(reward.value_or(RCRiiRewardItemDTO()), static_cast<float>(duration),
                                       state == PKRiiUiState::Full, RiiUiConfig(),
                                       {*this, &AdsManager::OnRiiPopupStateChanged});
}

void AdsManager::OnRewardInsteadInterstitialReceived(const std::string& rewardData) {
    using enum PKRiiRewardType;
    const auto reward = RCRiiRewardItemDTO::Parse(rewardData);
    // Here unreadable data ends the matter: nothing is raised and no notification appears.
    if (!reward)
        return HandleError("Failed to parse RII reward data.", rewardData);
    // Soft, hard and custom rewards are passed to the listeners of the configuration, while the
    // removal of ads is carried out here. Any other type gets the notification only.
    if (const PKRiiRewardType type = reward->RewardType(); type == Soft || type == Hard || type == Custom) {
        YebKit::config().adRewardReceived.Raise({type, reward->Amount, reward->Duration, reward->LocalizationCode});
    } else if (type == RemoveAd) {
        CrossPromoService::Instance().Hide();
        PKBridgeManager::HideInPlay();
    }
    YebKitRiiNotification::GetInstance().Show(*reward, RiiUiConfig().notif);
}

RCRiiUiConfigDTO AdsManager::RiiUiConfig() {
    return YebKit::remoteConfig().game_settings.RiiUiConfig();
}

void AdsManager::InvokeRiiCloseCallback() {
    // The member is emptied before the call, so the callback runs at most once and may itself
    // start a new flow.
    std::exchange(_riiCloseCallback, {})();
}

void AdsManager::HandleError(const std::string& message, const std::string& extra) {
    YebKitDebug::LogError("[RII] " + message);
    YebKit::trackEvent("pk_rii_error", message, extra);
}

} // namespace game
