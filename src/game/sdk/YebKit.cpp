/*
 * Offers the SDK to game code as free functions over its singletons. Start-up, frame rate and most
 * ad calls go to PKManager, settings are read from RemoteConfigManager, and events go to
 * PKBridgeManager. The one piece of state defined here is the table of live-server requests: a
 * callback waits under a number, the native proxy answers with that number, and the callback then
 * runs on the main thread.
 */
#include "game/sdk/YebKit.h"

#include "engine/base/Global.h"
#include "engine/json/Json.h"
#include "game/sdk/PKManager.h"
#include "game/sdk/ads/AdsManager.h"
#include "game/sdk/bridge/PKThreadService.h"
#include "game/sdk/bridge/YebKitBridgeAndroid.h"
#include "game/sdk/config/RemoteConfigManager.h"
#include "game/sdk/services/FrameRateService.h"
#include "game/sdk/services/LocalizationService.h"
#include "game/sdk/services/PKUtils.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game::YebKit {
namespace {

/// They wait here because a callback may be touched only on the main thread, and the proxy is the native side's.
struct LiveRequests {
    std::map<int, Callback<const Text&>> Waiting;
    int Count = 0;
};

PKManager& Manager() {
    return PKManager::Instance();
}

// The arguments are copied into the lambda because it may run after this call has returned, when
// the native side's own array may be gone.
void AnswerLiveRequest(int id, std::string_view, NativeArguments arguments) {
    PKThreadService::RunOnMainThread([id, values = std::vector(arguments.begin(), arguments.end())] {
        // Extracting removes the entry before the callback runs. A second answer with the same id
        // therefore finds nothing and is ignored, and the callback may start a new request without
        // disturbing this one.
        if (const auto request = Global<LiveRequests>().Waiting.extract(id))
            request.mapped()(YebKitBridgeAndroid::Unpack<Text>(values.at(0)));
    });
}

} // namespace

void init(std::shared_ptr<YebKitConfig> config) {
    Manager().Initialize(std::move(config));
}

bool isInitialized() {
    return Manager().IsInitialized();
}

float initializedProgress() {
    return Manager().InitializedProgress();
}

EInitState GetInitState() {
    return Manager().InitState();
}

YebKitConfig& config() {
    return Manager().Config();
}

const RemoteConfig& remoteConfig() {
    return RemoteConfigManager::Instance().Config();
}

const YebKitGameConfig& gameConfig() {
    return remoteConfig().game_settings;
}

RuntimeInfo runtimeInfo() {
    return Manager().GetRuntimeInfo();
}

int GetVersion() {
    return PKManager::Version;
}

game::PGSBridge& PGSBridge() {
    return Manager().PGSBridge;
}

bool isInterstitialAvailable(const Text& place, int countdown) {
    return Manager().IsInterstitialAvailable(place, countdown);
}

bool isRewardedAvailable(const Text& place) {
    return Manager().IsRewardedAvailable(place);
}

bool isRewardedPlacementAvailable(const Text& place) {
    return Manager().IsRewardedPlacementAvailable(place);
}

bool showInterstitial(const Text& place, Action onClose) {
    return Manager().ShowInterstitial(place, onClose);
}

bool showInterstitialWithPopup(const Text& place, int countdown, Action onShow, Action onClose) {
    return Manager().ShowInterstitialWithPopup(place, countdown, onShow, onClose);
}

// Goes to AdsManager directly, so the debug switches that PKManager checks for the other shows are
// not consulted on this path.
bool showInterstitialOrRewarded(const Text& place, int countdown, Callback<PKRiiPopupState> onStateChanged,
                                Action onClose) {
    return AdsManager::Instance().ShowInterstitialOrRewarded(place, countdown, onStateChanged, onClose);
}

void showRewarded(const Text& place, Callback<bool> onClose) {
    Manager().ShowRewarded(place, onClose);
}

// The setting is a negative one: 0 means banners are on, and any other value turns them off.
bool IsBannerEnabled() {
    return remoteConfig().ads_settings.banner_disabled == 0;
}

// The shorter forms fill the numbers they lack with 0 and end in the form with three. A call with
// "win", 5 and "x" is sent with the numbers 5, 0 and 0 and with "x" as the first extra.
void trackEvent(Text name, Text extra1, Text extra2, Text context) {
    trackEvent(name, 0, 0, 0, extra1, extra2, context);
}

void trackEvent(Text name, Long param1, Text extra1, Text extra2, Text context) {
    trackEvent(name, param1, 0, 0, extra1, extra2, context);
}

void trackEvent(Text name, Long param1, Long param2, Text extra1, Text extra2, Text context) {
    trackEvent(name, param1, param2, 0, extra1, extra2, context);
}

void trackEvent(Text name, Long param1, Long param2, Long param3, Text extra1, Text extra2, Text context) {
    // The values are matched by position, so their order must follow the event's fields. The empty
    // text is the tag's slot, which trackTagEvent fills.
    PKBridgeManager::TrackEvent({name, param1, param2, param3, 0, extra1, extra2, "", context});
}

// A tagged event carries two numbers at most; the other two numeric slots are sent as 0.
void trackTagEvent(Text name, Text tag, Long param1, Long param2, Text extra1, Text extra2, Text context) {
    PKBridgeManager::TrackEvent({name, param1, param2, 0, 0, extra1, extra2, tag, context});
}

void logFirebaseEvent(const Text& name) {
    logFirebaseEvent(name, Json::Object());
}

// Wraps one pair in an object, so "level" with 3 becomes an object whose only member is level. All
// three forms end in the one below, which sends the parameters as JSON text.
void logFirebaseEvent(const Text& name, const Text& parameter, const Json& value) {
    logFirebaseEvent(name, Json::Object{{parameter, value}});
}

void logFirebaseEvent(const Text& name, const Json& parameters) {
    PKBridgeManager::LogFirebaseEvent(name, parameters.Dump());
}

std::optional<bool> isGdprApplicable() {
    return PKBridgeManager::IsGdprApplicable();
}

bool showRateAppPopup() {
    constexpr int TopRate = 5;
    // Amazon gets the custom popup with the rate 5 passed in, while the other stores get the
    // native side's own popup.
    return PKUtils::GetPKStore() == PKStore::Amazon ? showCustomRateAppPopup(TopRate)
                                                    : PKBridgeManager::ShowRateAppPopup();
}

Text getLocalizedString(const Text& key, const Text& val1, const Text& val2, const Text& val3, const Text& val4,
                        const Text& val5) {
    // The layer's own messages come first and the native side is asked only when there is none.
    // The test is on the optional, not on the text, so an own message that is empty still wins.
    const std::optional<Text> own =
        LocalizationService::Instance().Format(key, std::array{val1, val2, val3, val4, val5});
    return own ? *own : PKBridgeManager::GetLocalizedString(key, val1, val2, val3, val4, val5);
}

// Looks in the same two places as getLocalizedString, and the native side is not asked when the
// first has the key.
bool hasLocalizedMessage(const Text& key) {
    return LocalizationService::Instance().Has(key) || PKBridgeManager::HasLocalizedMessage(key);
}

YebKitLanguage getCurrentLanguage() {
    return LanguageOf(GetFullCurrentLanguage());
}

void changeLanguage(YebKitLanguage language) {
    PKBridgeManager::ChangeLanguage(CodeOf(language));
}

void overrideSystemLanguage(YebKitLanguage language) {
    // This stores the choice on this side as well as passing it on; changeLanguage has no such
    // step.
    StoreLanguageOverride(language);
    PKBridgeManager::OverrideSystemLanguage(CodeOf(language));
}

bool IsDebugUser() {
    return remoteConfig().runtime.debug >= 1;
}

// The layer's own logging and the native side's have separate switches, and both must be set to
// keep them in step.
void DisableYebKitLogs(bool disabled) {
    Global<YebKitDebug>().disableYebKitLogs = disabled;
    PKBridgeManager::DisableLogs(disabled);
}

void SetNimbeExceptionContext(Text context) {
    Manager().ExceptionContext = std::move(context);
}

// The fetch is a routine, so the result comes through the callback and not from this call.
void GetServerTimestamp(Callback<bool, Long> callback) {
    Start(Process(), PKUtils::FetchServerTimestamp(callback));
}

void RequestLiveServer(const Text& name, const Text& data, Callback<const Text&> onResult) {
    auto& requests = Global<LiveRequests>();
    // Stored before the request goes out, so that even an immediate answer finds its callback. Ids
    // count up from 1, which lets several requests with the same name wait side by side. The map
    // has no lock, so call this on the main thread, where the answers are taken out too.
    requests.Waiting[++requests.Count] = onResult;
    // bind_front keeps a copy of the count, so later requests don't change the id this proxy
    // answers with.
    PKBridgeManager::RequestLiveServer(
        name, data, YebKitBridgeAndroid::NewLiveServerProxy(std::bind_front(AnswerLiveRequest, requests.Count)));
}

// An ordinary live-server request under a fixed name, with an empty JSON object because it has no
// parameters.
void RequestPayerPrediction(Callback<const Text&> onResult) {
    RequestLiveServer("payer_prediction", "{}", onResult);
}

int GetOfferwallType() {
    return remoteConfig().runtime.pk_ofw_type;
}

// FrameRate() makes the service when there is none yet, so the tag functions need no check for a
// missing one.
void startFPSTag(const Text& tag) {
    Manager().FrameRate().BeginTag(tag);
}

void endFPSTag(const Text& tag) {
    Manager().FrameRate().EndTag(tag);
}

void startTimeFPSTag(const Text& tag, float seconds) {
    Manager().FrameRate().BeginTag(tag, seconds);
}

void SetFPSGameContext(Text context) {
    Manager().FrameRate().GameContext = std::move(context);
}

} // namespace game::YebKit
