#pragma once

#include "engine/base/Callback.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace game {

/// Counts down to an interstitial over the running game, in real time, and then starts it.
class YebKitInterstitialCirclePopup final : public Component {
public:
    static YebKitInterstitialCirclePopup& GetInstance();
    static bool IsShowing();

    /// A countdown of 0 or less takes the remote configuration's. False while one is running; otherwise
    /// `onInterstitialClosed` is called once, even if there turns out to be no ad.
    bool ShowPopup(const std::string& place, Action onInterstitialClosed, int countdown);
    /// Ends the countdown and sends that event. With `force` no ad follows.
    void HidePopUp(const std::string& eventName, bool force, const std::string& rewardPlace);

    Ref<Label> timerText;
    Ref<Image> progressBar;

    void Update() override;
    void OnPause(bool paused) override;

private:
    void Refresh();

    std::string _place;
    float _remainingTime = 0;
    float _duration = 0;
    bool _isShowing = false;
    bool _isPaused = false;
    bool _shouldSkipUpdate = false;
    Action _interstitialCloseCallback;
};

} // namespace game
