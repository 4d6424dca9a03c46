#include "host/native/NativeStandIn.h"

#include <unistd.h>

#include "engine/base/Global.h"
#include "engine/base/Guid.h"
#include "engine/base/Numeric.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneNode.h"
#include "host/native/NativeViews.h"

namespace host {

using namespace engine;

namespace {

constexpr std::string_view BridgeClass = "yebgames.bridge.nimbe.YebKitBridge";
constexpr const char* Name = "stand-in";
constexpr const char* DeviceOs = "Linux";
constexpr const char* DeviceModel = "Desktop";
constexpr int RemoteConfigState = 3;
constexpr int DoneState = 7;
/// How long an ad stays when the settings say that it is closed early.
constexpr double EarlyCloseSeconds = 1;

const char* NameOf(AdKind kind) {
    return kind == AdKind::Rewarded ? "rewarded" : "interstitial";
}

std::int64_t Megabytes(int pagesName) {
    return std::int64_t{sysconf(pagesName)} * sysconf(_SC_PAGESIZE) >> 20;
}

} // namespace

class NativeStandIn::Arguments {
public:
    explicit Arguments(NativeArguments values) : _values(values) {}

    template <class T = std::string>
    const T& At(std::size_t index) const {
        const T* value = index < _values.size() ? std::get_if<T>(&_values[index]) : nullptr;
        return value ? *value : throw std::invalid_argument(fmt::format("Native argument {} does not fit", index));
    }

private:
    NativeArguments _values;
};

NativeStandIn::NativeStandIn(NativeSettings settings, std::string remote, const DataFolder& folder, const Clock& clock)
    : _settings(std::move(settings)), _folder(folder), _clock(clock), _startTime(clock.Monotonic()),
      _installation(Installation::Load(folder)), _journal(folder),
      _remote(std::move(remote), folder, _settings.DownloadSeconds), _pacing(_installation.Starts <= 0) {
    AnswerStartUp();
    AnswerDevice();
    AnswerAds();
    AnswerPages();
    AnswerAccount();
    AnswerLocalization();
}

void NativeStandIn::Start() {
    // Drawn at every start, so that the game's own chance runs the same whether or not they are needed.
    for (std::string* id : {&_installation.AdvertisingId, &_installation.DeviceId})
        if (const Guid fresh = Guid::NewGuid(); id->empty())
            *id = fresh.ToString();
    _installation.Starts = SaturatingAdd(_installation.Starts, 1);
    _installation.Save(_folder);
    _language = Service<Device>().Language;
}

void NativeStandIn::Tick(double seconds) {
    if (IsCoveringGame())
        AdvanceAd(seconds);
    else if (_ad)
        OpenAd();
    _callbacks.Release();
    if (_lockstep)
        _callbacks.Await();
}

NativeValue NativeStandIn::Call(std::string_view className, std::string_view method, NativeArguments arguments) {
    if (className != BridgeClass)
        throw std::invalid_argument(fmt::format("There is no native class {}", className));
    _journal.Record(Now(), method, arguments);
    if (std::ranges::count(_settings.Throwing, method) > 0)
        throw std::runtime_error(fmt::format("The native method {} failed", method));
    const auto known = _methods.find(method);
    return known != _methods.end() ? known->second(Arguments(arguments)) : NativeValue();
}

/// `method` is the answer itself, or a function that takes the arguments or none and returns the answer or none.
template <class Method>
void NativeStandIn::Answer(std::initializer_list<std::string_view> names, Method method) {
    const auto run = [method](const Arguments& arguments) {
        if constexpr (std::invocable<Method, const Arguments&>)
            return method(arguments);
        else if constexpr (std::invocable<Method>)
            return method();
        else
            return method;
    };
    for (const std::string_view name : names) {
        _methods[name] = [run](const Arguments& arguments) -> NativeValue {
            if constexpr (std::is_void_v<decltype(run(arguments))>)
                return run(arguments), NativeValue();
            else
                return run(arguments);
        };
    }
}

void NativeStandIn::Notify(std::string callback, std::vector<NativeValue> arguments) {
    _callbacks.Queue(_listener, std::move(callback), std::move(arguments));
}

void NativeStandIn::Remember(bool Installation::*fact, bool value) {
    _installation.*fact = value;
    _installation.Save(_folder);
}

void NativeStandIn::AnswerStartUp() {
    Answer({"setCallback"}, [this](const Arguments& given) { _listener = given.At<std::shared_ptr<NativeProxy>>(0); });
    Answer({"initIfNeeded"}, [this] {
        if (!std::exchange(_initRequested, true))
            engine::Start(*this, Initialize());
    });
    Answer({"isInitialized"}, [this] { return _initState == DoneState; });
    Answer({"getInitStateNumber"}, [this] { return _initState; });
    Answer({"getInitStateProgress"}, [this] { return static_cast<float>(_initState) / DoneState; });
    Answer({"requestRemoteConfigUpdate"}, [this] { engine::Start(*this, DeliverRemoteConfig()); });
    Answer({"getRequestConfigTimestamp"}, [this] { return _configTimestamp; });
    Answer({"requestLiveServer"}, [this](const Arguments& given) {
        _callbacks.Queue(given.At<std::shared_ptr<NativeProxy>>(2), "invoke", {"{}"});
    });
}

Routine NativeStandIn::Initialize() {
    while (true) {
        ++_initState;
        Notify("onInitStateChanged", {_initState, static_cast<float>(_initState) / DoneState});
        if (_initState == DoneState)
            co_return;
        if (_initState == RemoteConfigState)
            co_await DeliverRemoteConfig();
        co_await RealSeconds(_settings.StepSeconds);
    }
}

Routine NativeStandIn::DeliverRemoteConfig() {
    const std::optional<RemoteSource::Document> document = co_await _remote.Fetch();
    if (!document)
        co_return;
    _pacing.Configure(document->Config);
    _isDebugUser = document->Config.runtime.debug >= 1;
    _configTimestamp = document->Config.runtime.timestamp;
    Notify("onRemoteConfigUpdated", {document->Path});
}

void NativeStandIn::AnswerDevice() {
    const auto version = [] { return Service<Device>().AppVersion; };
    Answer({"getRuntimeInfo"}, [this, version] {
        return Json(Json::Object{{"version", version()},
                                 {"idfa", _installation.AdvertisingId},
                                 {"idfv", _installation.DeviceId},
                                 {"deviceOs", DeviceOs},
                                 {"deviceModel", DeviceModel},
                                 {"language", _language}})
            .Dump();
    });
    Answer({"getRuntimeInfoAppVersion", "getAppVersionFullName", "getAppVersionOriginalName"}, version);
    Answer({"getRuntimeInfoAdvertisingId"}, [this] { return _installation.AdvertisingId; });
    Answer({"getRuntimeInfoDeviceId"}, [this] { return _installation.DeviceId; });
    Answer({"getRuntimeInfoDeviceOs"}, DeviceOs);
    Answer({"getRuntimeInfoDeviceModel"}, DeviceModel);
    Answer({"getAppVersionCode", "getSdkVersionCode"}, 1);
    Answer({"getSdkVersionName"}, Name);
    Answer({"getThermalState"}, 0);
    Answer({"getTotalMemory"}, [] { return Megabytes(_SC_PHYS_PAGES); });
    Answer({"getFreeMemory"}, [] { return Megabytes(_SC_AVPHYS_PAGES); });
    Answer({"getSessionId"}, [this] { return _installation.Starts; });
    Answer({"getPlayingTime"}, [this] { return Saturate<std::int64_t>(Now()); });
    Answer({"getAttributionData"}, "{}");
    Answer({"getNotificationToken"}, "");
    Answer({"isFacebookSdkInitialized"}, false);
}

void NativeStandIn::AnswerAds() {
    using enum AdKind;
    Answer({"isInterstitialAvailable"},
           [this](const Arguments& given) { return IsAdAvailable(Interstitial, given.At(0), given.At<int>(1)); });
    Answer({"isRewardedAvailable", "isRewardedPlacementAvailable"},
           [this](const Arguments& given) { return IsAdAvailable(Rewarded, given.At(0), 0); });
    Answer({"showInterstitial"}, [this](const Arguments& given) { return ShowAd(Interstitial, given.At(0)); });
    Answer({"showRewarded"}, [this](const Arguments& given) { return ShowAd(Rewarded, given.At(0)); });
    Answer({"getStartInterstitialTimeout"}, [this] { return _pacing.StartTimeout(); });
    Answer({"getBackgroundBannerSize"}, [this] { return _settings.BannerHeight; });
    Answer({"showBanner"}, [this] {
        if (_settings.BannerHeight > 0)
            Notify("onBannerShown");
    });
    Answer({"showRewardInsteadInterstitial", "isInPlayAvailable", "showInPlay"}, false);
    Answer({"getBestLoadedInPlayAd"}, "");
}

bool NativeStandIn::IsAdAvailable(AdKind kind, const std::string& place, int inSeconds) {
    return _initState == DoneState && _settings.Ads.Fill && !_ad && _pacing.Ask(kind, place, Now() + inSeconds);
}

bool NativeStandIn::ShowAd(AdKind kind, const std::string& place) {
    if (_settings.Ads.Refuse || !IsAdAvailable(kind, place, 0))
        return false;
    _ad = Ad{kind, place};
    return true;
}

void NativeStandIn::OpenAd() {
    _ad->Card = AdCard::Open(_ad->Kind);
    _ad->Card->OnSkipped.Subscribe(*this, [this] { _ad->Skipped = true; });
    Notify("onAdDisplayed",
           {NameOf(_ad->Kind), Json(Json::Object{{"placement", _ad->Place}, {"network", Name}}).Dump()});
    Notify("onAdShown", {NameOf(_ad->Kind), _clock.UtcNow().ToString(), Name, ""});
    AdvanceAd(0);
}

void NativeStandIn::AdvanceAd(double seconds) {
    const AdSettings& settings = _settings.Ads;
    const double length = _ad->Kind == AdKind::Rewarded ? settings.RewardedSeconds : settings.InterstitialSeconds;
    _ad->SecondsShown += seconds;
    if (_ad->Skipped || (settings.CloseEarly && _ad->SecondsShown >= std::min(EarlyCloseSeconds, length)))
        CloseAd(false);
    else if (_ad->SecondsShown >= length)
        CloseAd(true);
    else if (_ad->Card)
        _ad->Card->ShowProgress(length - _ad->SecondsShown, length);
}

void NativeStandIn::CloseAd(bool watched) {
    const Ad ad = *std::exchange(_ad, std::nullopt);
    if (ad.Card)
        ad.Card->Node().Destroy();
    _pacing.OnClosed(ad.Kind, ad.Place, Now());
    if (ad.Kind == AdKind::Rewarded)
        Notify("onRewardedClosed", {watched});
    else
        Notify("onInterstitialClosed");
}

void NativeStandIn::AnswerPages() {
    Answer({"openSupportPage"}, [this] {
        if (_isDebugUser)
            Notify("openNimbeDebugMenu");
        else
            ShowNotice("Support", "On a phone, the support page opens here.");
        Notify("onSupportResult", {false});
        return _installation.DeviceId;
    });
    Answer({"isGdprApplicable"}, [this] { return _settings.GdprApplicable; });
    Answer({"getGdprStatus"}, [this] { return _installation.ConsentGiven; });
    Answer({"revokeGdprConsent"}, [this] {
        Remember(&Installation::ConsentGiven, false);
        ShowNotice("Privacy", "Your consent has been withdrawn.");
    });
    Answer({"getPrivacyPolicyLink"}, "");
    Answer({"getRateAppStatus"}, [this] { return _installation.RatePageShown; });
    Answer({"showRateAppPopup", "showCustomRateAppPopup"}, [this] {
        if (_installation.RatePageShown)
            return false;
        Remember(&Installation::RatePageShown, true);
        ShowNotice("Having fun?", "On a phone, you could rate the game here.");
        return true;
    });
}

void NativeStandIn::AnswerAccount() {
    Answer({"isUserLoggedIn"}, [this] { return _installation.LoggedIn; });
    Answer({"yebLogin"}, [this] {
        Remember(&Installation::LoggedIn, true);
        Notify("onLogInStateChanged", {true});
    });
    Answer({"openYebProfile"}, [] { ShowNotice("Profile", "On a phone, your profile opens here."); });
}

void NativeStandIn::AnswerLocalization() {
    Answer({"getCurrentLanguage", "getRuntimeInfoLanguage", "getPrioritizedLanguages"}, [this] { return _language; });
    Answer({"changeLanguage", "overrideSystemLanguage"}, [this](const Arguments& given) {
        _language = given.At(0).empty() ? Service<Device>().Language : given.At(0);
    });
    Answer({"hasLocalizedMessage"},
           [this](const Arguments& given) { return _settings.Messages.contains(given.At(0)); });
    Answer({"getLocalizedString", "getLocalizedTuple"}, [this](const Arguments& given) {
        const auto message = _settings.Messages.find(given.At(0));
        return message != _settings.Messages.end() ? message->second : given.At(0);
    });
}

} // namespace host
