/*
 * Brings up the SDK layer and follows the native side through its init states. Initialize prepares
 * the local services and starts the bridge last; reports then come in through UpdateInitState,
 * which moves the state on and starts the work tied to Gdpr and Done. Most ad calls first ask
 * DebugService whether that kind of ad is switched off and otherwise go on to AdsManager.
 */
#include "game/sdk/PKManager.h"

#include "engine/app/Engine.h"
#include "engine/base/Global.h"
#include "engine/json/JsonMapping.h"
#include "game/sdk/ads/AdsManager.h"
#include "game/sdk/ads/OfferwallRewardService.h"
#include "game/sdk/ads/YebKitInterstitialCirclePopup.h"
#include "game/sdk/bridge/PKBridgeManager.h"
#include "game/sdk/bridge/PKThreadService.h"
#include "game/sdk/bridge/YebKitBridgeCallbacks.h"
#include "game/sdk/config/RemoteConfigManager.h"
#include "game/sdk/debug/DebugService.h"
#include "game/sdk/promo/CrossPromo.h"
#include "game/sdk/services/FrameRateService.h"
#include "game/sdk/services/LocalizationService.h"
#include "game/sdk/services/PKUtils.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

// Initialize can run before the first scene, so the popup is made only once a scene index of 0 or
// more is reported.
Routine CreateUi() {
    co_await Until([] { return Scenes::CurrentIndex() >= 0; });
    YebKitInterstitialCirclePopup::GetInstance();
}

} // namespace

PKManager& PKManager::Instance() {
    return Global<PKManager>();
}

void PKManager::Initialize(std::shared_ptr<YebKitConfig> config) {
    // The count goes up even when the call is refused, because OnInitialized reports the total:
    // three calls before Done are reported as 3.
    if (++_initCount > 1)
        return Log::Error("YebKit Initialize method has already been called.");
    DebugService::Instance().StartTime = DateTime::UtcNow();
    // A null config keeps the default object from the header, so `_config` is never null and can
    // be dereferenced freely.
    if (config)
        _config = std::move(config);
    FrameRate().StartRoutine(CreateUi());
    LocalizationService::Instance().LoadGameMessages();
    // Set up before the bridge starts, so that a report sent straight away finds its callbacks in
    // place.
    YebKitBridgeCallbacks::Initialize();
    // The config is turned into text here, so a later change through Config() is not part of what
    // this call hands over.
    PKBridgeManager::InitIfNeeded(ToJsonText(YebKitConfigDTO{*_config}), PKUtils::GetScriptingDefineSymbols());
}

FrameRateService& PKManager::FrameRate() {
    // The node is kept across scene loads so that the routines running on it outlive the scene in
    // which it was made.
    if (!_frameRate) {
        _frameRate = Scenes::NewNode("[YebKit]").Add<FrameRateService>();
        Scenes::KeepAcrossLoads(_frameRate);
    }
    return *_frameRate;
}

void PKManager::UpdateInitState(int number, float progress) {
    _progress = progress;
    // The native number is the state's value plus one: 1 means value 0, and 0 or anything above
    // Done's value plus one is dropped. Progress is stored above this test, so even a dropped
    // report updates it.
    if (IsInitialized() || number < 1 || number - 1 > static_cast<int>(EInitState::Done))
        return;
    const auto state = static_cast<EInitState>(number - 1);
    // This runs before `_state` changes, so inside OnInitialized the layer still counts as not
    // initialized. CrossPromo::Init comes after the change and sees it as initialized.
    if (state == EInitState::Done)
        OnInitialized();
    _state = state;
    if (state == EInitState::Gdpr)
        SendVersions();
    if (state == EInitState::Done)
        CrossPromo::Init();
}

void PKManager::SendVersions() const {
    PKBridgeManager::TrackEvent({.Name = "nimbe_engine", .Extra1 = Engine::Version});
    PKBridgeManager::TrackEvent({.Name = "pk_version_nimbe", .Param1 = Version, .Param2 = 1});
    PKBridgeManager::TrackEvent({.Name = "pk_version_iap", .Extra1 = PKUtils::GetIAPVersion()});
}

void PKManager::OnInitialized() {
    FrameRate().StartReports();
    // Only the exact value 1 turns the tags on, and the two limits are read once, at this moment.
    if (const RCRuntimeDTO& runtime = RemoteConfigManager::Instance().Config().runtime; runtime.fps_tag_enabled == 1)
        FrameRate().StartTags(runtime.fps_tag_min_rate, runtime.fps_tag_min_spikes);
    OfferwallRewardService::Instance().Initialize();
    if (_initCount > 1)
        PKThreadService::Report(fmt::format("YebKit.init() method was called {} times.", _initCount));
}

RuntimeInfo PKManager::GetRuntimeInfo() const {
    try {
        return FromJsonText<RuntimeInfo>(PKBridgeManager::GetRuntimeInfo());
    } catch (const JsonError& error) {
        // Text that can't be parsed is logged and answered with a default RuntimeInfo, so the
        // caller gets no other sign of the failure.
        YebKitDebug::LogError("RuntimeInfo message: " + WithTrace(error));
        return {};
    }
}

bool PKManager::IsInterstitialAvailable(const std::string& place, int countdown) {
    return DebugService::Instance().InterstitialDisabled ||
           AdsManager::Instance().IsInterstitialAvailable(place, countdown);
}

bool PKManager::ShowInterstitial(const std::string& place, Action onClose) {
    if (!DebugService::Instance().InterstitialDisabled)
        return AdsManager::Instance().ShowInterstitial(place, onClose);
    // With the switch on, onClose runs before this method returns, so the caller must have its own
    // state ready before it calls.
    onClose();
    return true;
}

bool PKManager::ShowInterstitialWithPopup(const std::string& place, int countdown, Action onShow, Action onClose) {
    if (DebugService::Instance().InterstitialDisabled) {
        onShow();
        onClose();
        return true;
    }
    // Any value but 0 chooses the timer popup. The plain interstitial ignores the countdown and
    // takes onClose before onShow, the reverse of the popup's order.
    if (RemoteConfigManager::Instance().Config().ads_settings.pk_interstitial_popup_enabled != 0)
        return AdsManager::Instance().ShowInterstitialWithTimerPopUp(place, countdown, onShow, onClose);
    return AdsManager::Instance().ShowInterstitial(place, onClose, onShow);
}

bool PKManager::IsRewardedAvailable(const std::string& place) {
    return DebugService::Instance().RewardedDisabled || AdsManager::Instance().IsRewardedAvailable(place);
}

void PKManager::ShowRewarded(const std::string& place, Callback<bool> onClose) {
    if (DebugService::Instance().RewardedDisabled)
        onClose(true);
    else
        AdsManager::Instance().ShowRewarded(place, onClose);
}

// The debug switches play no part here: a place that is off stays unavailable even when rewarded
// ads are set to succeed at once.
bool PKManager::IsRewardedPlacementAvailable(const std::string& place) {
    return !AdsManager::Instance().IsPlaceStatusOff(place);
}

} // namespace game
