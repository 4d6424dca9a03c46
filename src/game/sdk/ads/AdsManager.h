#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "game/sdk/rii/RiiConfig.h"

namespace game {

/// Asks the native side for ads, and keeps each caller's callback until its ad has closed. One show is pending at a
/// time, from its countdown to its close; any other is refused meanwhile. YebKit.h says what callers can rely on.
class AdsManager : public Object {
public:
    static AdsManager& Instance();

    bool IsInterstitialAvailable(const std::string& place, int countdown);
    bool IsRewardedAvailable(const std::string& place);
    bool IsPlaceStatusOff(const std::string& place) const;

    bool ShowInterstitial(const std::string& place, Action onClose, Action onShow = {});
    bool ShowInterstitialWithTimerPopUp(const std::string& place, int countdown, Action onShow, Action onClose);
    void ShowRewarded(const std::string& place, Callback<bool> onClose);

    void OnInterstitialClosed();
    void OnRewardedClosed(bool rewarded);

    // A rewarded video instead of an interstitial.

    bool ShowInterstitialOrRewarded(const std::string& place, int countdown, Callback<PKRiiPopupState> onStateChanged,
                                    Action onClose);
    void OnRewardInsteadInterstitialUiStart(int type, int duration, const std::string& rewardData);
    void OnRewardInsteadInterstitialReceived(const std::string& rewardData);
    void OnRiiPopupStateChanged(PKRiiPopupState state) { _riiStateChangedCallback(state); }
    void InvokeRiiCloseCallback();
    static void HandleError(const std::string& message, const std::string& extra);

private:
    /// The native side's last answer about one kind of ad.
    struct Availability {
        /// False, with a warning, when the last query was too recent to make another.
        bool BeginQuery(std::string_view method);

        std::optional<std::int64_t> LastCheckTimestampMs;
        bool HasAd = false;
    };

    bool IsShowPending() const;
    /// The current "rii_config_ui".
    static RCRiiUiConfigDTO RiiUiConfig();

    /// Set for as long as that kind of show is pending, even when there is nobody to call.
    std::optional<Action> _interstitialCloseCallback;
    std::optional<Callback<bool>> _rewardedCallback;
    Callback<PKRiiPopupState> _riiStateChangedCallback;
    Action _riiCloseCallback;
    Availability _interstitial;
    Availability _rewarded;
};

} // namespace game
