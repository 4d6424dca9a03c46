/*
 * Decides when an interstitial or a rewarded video may start, and what follows it. After Init,
 * ShowAvailableInterstitial checks a request and starts ShowAfterCountdown, which waits and then
 * asks YebKit for the ad; when that closes, OnInterstitialClosed pays the break's reward and may
 * offer the removal of ads. ShowRegularly feeds the same path from a timer. Rewarded videos skip
 * the countdown and its state.
 */
#include "game/sdk/placements/InterstitialsController.h"

#include "engine/base/Global.h"
#include "engine/platform/Device.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/placements/AdBreakPanel.h"

namespace game {
namespace {

constexpr float RestAfterRegularSeconds = 5;
constexpr int InterstitialsPerNoAdsOffer = 3;

// A type of its own gives the flag its own Global, which outlives the controller and so carries
// the flag over a scene reload to the next Init.
struct AdAfterReload {
    bool IsDue = false;
};

void LogTry(std::string_view placeId) {
    if (Logger::IsVerbose())
        Logger::Verbose(fmt::format("Play Interstitial {}", placeId));
}

} // namespace

bool& InterstitialsController::ShowCompleteStickerBookAdAfterReload() {
    return Global<AdAfterReload>().IsDue;
}

void InterstitialsController::Init(CoreContainer& core) {
    const YebKitGameConfig& config = YebKit::gameConfig();
    _coreContainer = core;
    _adBreakPanel = core.GameManager->UIHolder->AdBreakPanel;
    // With enable_ad_break_ui at 1 and ad_break_delay at 3 the wait is 3 seconds. In the editor
    // the wait stays, but the panel does not open.
    _interstitialCountdown = config.enable_ad_break_ui == 1 ? config.ad_break_delay : 0;
    _enableAdBreakUI = config.enable_ad_break_ui == 1 && !Service<Device>().IsEditor();
    if (config.enable_regular_interstitial == 1)
        StartRoutine(ShowRegularly());
    if (std::exchange(ShowCompleteStickerBookAdAfterReload(), false))
        CompletedStickerBook();
}

// True means that the countdown was started, not that an ad was seen: YebKit can still refuse once
// the wait is over.
bool InterstitialsController::ShowAvailableInterstitial(const std::string& placeId) {
    // A restored board may complete a sticker while the scene is still starting.
    if (!_coreContainer || _coreContainer->Save().DevCheatsProperties.IsInterstitialsDisabled)
        return false;
    LogTry(placeId);
    if (_isShowingAdsBreak || !YebKit::isInterstitialAvailable(placeId, _interstitialCountdown))
        return false;
    if (_enableAdBreakUI)
        _adBreakPanel->Open();
    StartRoutine(ShowAfterCountdown(placeId));
    return true;
}

Routine InterstitialsController::ShowAfterCountdown(std::string placeId) {
    _isShowingAdsBreak = true;
    co_await Seconds(_interstitialCountdown);
    const bool shown = YebKit::showInterstitial(placeId, {*this, &InterstitialsController::OnInterstitialClosed});
    // The flag covers the countdown and the call to show, not the time the ad is on screen.
    _isShowingAdsBreak = false;
    if (!shown)
        _adBreakPanel->Close();
}

void InterstitialsController::OnInterstitialClosed() {
    if (_enableAdBreakUI) {
        // Paid before the panel closes, because the reward's visuals start from the panel's place
        // on screen.
        _adBreakPanel->GetRewardBreak();
        _adBreakPanel->Close();
    }
    ++_interstitialShownCount;
    OfferNoAds();
}

void InterstitialsController::OfferNoAds() {
    const GameManager& game = *_coreContainer->GameManager;
    if (game.LevelsProvider->CompletedUniqLevelsCount() < 1 || Service<Device>().IsEditor())
        return;
    // Counting from 0, the offer comes at the 1st, 4th and 7th call that gets this far. Calls
    // before the first completed level return above and are not counted.
    if (_noAdsShownCount++ % InterstitialsPerNoAdsOffer != 0)
        return;
    Logger::Info("Show Offer No Ads");
    game.UIHolder->ButtonNoAdsClick();
}

Routine InterstitialsController::ShowRegularly() {
    const std::string place = AdPlaceIds::RegularPlaceId;
    while (true) {
        // With a delay of 5, an unavailable ad is tried again after 5 seconds. After an attempt
        // the rest is added, which makes 10.
        co_await Seconds(YebKit::gameConfig().delay_regular_interstitial);
        LogTry(place);
        if (YebKit::isInterstitialAvailable(place, 0)) {
            ShowAvailableInterstitial(place);
            co_await Seconds(RestAfterRegularSeconds);
        }
    }
}

// An empty id is only warned about and still goes on to the availability check. When no video is
// available, the callback gets false before this method returns, so the caller must be ready for
// it by then.
void InterstitialsController::ShowAvailableRewarded(const std::string& placeId, Callback<bool> callback) const {
    if (placeId.empty())
        Logger::Warning("[Rewarded] Empty ad place id passed to ShowAvailableRewarded.");
    Logger::Info("Show Available Rewarded " + placeId);
    if (YebKit::isRewardedAvailable(placeId))
        return YebKit::showRewarded(placeId, callback);
    callback(false);
    Logger::Info("Rewarded ad not available " + placeId);
}

} // namespace game
