/*
 * Answers the game's native calls from a table of method names that the constructor fills, one
 * Answer group after another. Call checks the class, records the call, and then runs the entry it
 * finds. What the game must hear later goes through Notify into a queue that Tick releases. An ad
 * takes several steps: ShowAd accepts it or turns it into an offer, a later Tick opens its card,
 * further ticks add up its time, and CloseAd reports the end. The installation record holds what
 * must outlast the process, so methods that change it save it at once.
 */
#include "host/native/NativeStandIn.h"

#include <unistd.h>

#include "engine/base/Global.h"
#include "engine/base/Guid.h"
#include "engine/base/Numeric.h"
#include "engine/base/Screen.h"
#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"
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
// On reaching this state Initialize fetches the remote configuration.
constexpr int RemoteConfigState = 3;
// The last state and also the divisor for progress: state 3 reports 3/7, about 0.43. Ads and
// in-play tiles are refused until it is reached.
constexpr int DoneState = 7;
/// How long an ad stays when the settings say that it is closed early.
constexpr double EarlyCloseSeconds = 1;

/// The native library's own texts, for the rewards that it offers by itself. The settings' messages come first.
const std::map<std::string, std::string> OwnMessages = {
    {"rii_skip_reward", "Skip your next ad break"},
    {"rii_no_ads_reward", "No ad breaks for {duration_m} minutes"},
    {"rii_no_banner_reward", "No banner for {duration_m} minutes"},
    {"rii_popup_timer", "Ad break in"},
};

const char* NameOf(AdKind kind) {
    return kind == AdKind::Rewarded ? "rewarded" : "interstitial";
}

// Takes the sysconf name of a page count. The product is formed in 64 bits before the shift, since
// * binds tighter than >>: 2097152 pages of 4096 bytes give 8192.
std::int64_t Megabytes(int pagesName) {
    return std::int64_t{sysconf(pagesName)} * sysconf(_SC_PAGESIZE) >> 20;
}

} // namespace

// Typed access to the arguments of one call. The type must match exactly, as nothing is converted:
// asking for a float where the game passed an int throws.
class NativeStandIn::Arguments {
public:
    explicit Arguments(NativeArguments values) : _values(values) {}

    template <class T = std::string>
    const T& At(std::size_t index) const {
        // The bounds test comes first, so a missing argument ends in the same exception as one of
        // the wrong type.
        const T* value = index < _values.size() ? std::get_if<T>(&_values[index]) : nullptr;
        return value ? *value : throw std::invalid_argument(fmt::format("Native argument {} does not fit", index));
    }

private:
    NativeArguments _values;
};

// The settings are moved into the member first, which is why the time-out is read from _settings
// and not from the parameter. The folder and the clock are kept by reference and must outlive this
// object. Pacing learns here whether this is a first start, before Start raises the count.
NativeStandIn::NativeStandIn(NativeSettings settings, std::string remote, const DataFolder& folder, const Clock& clock)
    : _settings(std::move(settings)), _folder(folder), _clock(clock), _startTime(clock.Monotonic()),
      _installation(Installation::Load(folder)), _journal(folder),
      _remote(std::move(remote), folder, _settings.DownloadSeconds), _pacing(_installation.Starts <= 0) {
    AnswerStartUp();
    AnswerDevice();
    AnswerAds();
    AnswerInPlay();
    AnswerPages();
    AnswerAccount();
    AnswerLocalization();
}

void NativeStandIn::Start() {
    // Drawn at every start, so that the game's own chance runs the same whether or not they are needed.
    for (std::string* id : {&_installation.AdvertisingId, &_installation.DeviceId})
        if (const Guid fresh = Guid::NewGuid(); id->empty())
            *id = fresh.ToString();
    // With a stored count of 0, pacing was already told of a first start, and getSessionId answers
    // 1 from here on. At the largest value the count stays put instead of wrapping.
    _installation.Starts = SaturatingAdd(_installation.Starts, 1);
    _installation.Save(_folder);
    // Any language set by an earlier call is replaced here, so the Device service has to exist by
    // now.
    _language = Service<Device>().Language;
}

void NativeStandIn::Tick(double seconds) {
    // An accepted ad without a card is opened in this tick, and the tick's seconds are not charged
    // to it. Only later ticks count towards its length.
    if (IsCoveringGame())
        AdvanceAd(seconds);
    else if (_ad)
        OpenAd();
    // Released after the ad has moved, so that callbacks queued by opening or closing it are
    // already in the queue.
    _callbacks.Release();
    if (_lockstep)
        _callbacks.Await();
}

// An unknown class throws before anything is recorded, while a method that is set to fail is
// recorded first and so still shows in the journal.
NativeValue NativeStandIn::Call(std::string_view className, std::string_view method, NativeArguments arguments) {
    if (className != BridgeClass)
        throw std::invalid_argument(fmt::format("There is no native class {}", className));
    _journal.Record(Now(), method, arguments);
    // Looked up at every call, so a change made through Settings() counts from the next one. A
    // name without an entry in the table can be made to fail too.
    if (std::ranges::count(_settings.Throwing, method) > 0)
        throw std::runtime_error(fmt::format("The native method {} failed", method));
    const auto known = _methods.find(method);
    // A method without an entry gives an empty value rather than an error.
    return known != _methods.end() ? known->second(Arguments(arguments)) : NativeValue();
}

/// `method` is the answer itself, or a function that takes the arguments or none and returns the answer or none.
template <class Method>
void NativeStandIn::Answer(std::initializer_list<std::string_view> names, Method method) {
    // Brings the three accepted forms to one signature. The form is chosen at compile time, and a
    // plain value such as DeviceOs is simply returned each time.
    const auto run = [method](const Arguments& arguments) {
        if constexpr (std::invocable<Method, const Arguments&>)
            return method(arguments);
        else if constexpr (std::invocable<Method>)
            return method();
        else
            return method;
    };
    for (const std::string_view name : names) {
        // The table keeps only a view of the name, so names must outlive it, as string literals
        // do. Registering a name twice keeps the later answer.
        _methods[name] = [run](const Arguments& arguments) -> NativeValue {
            // A function that returns nothing still has to yield a NativeValue, so the comma runs
            // it and then supplies an empty one.
            if constexpr (std::is_void_v<decltype(run(arguments))>)
                return run(arguments), NativeValue();
            else
                return run(arguments);
        };
    }
}

// Goes to the listener that setCallback gave last. The game is not called from inside the method
// that notifies, but through the queue.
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
        // The exchange lets only the first request start the routine; a second one would raise
        // _initState alongside it and run past DoneState.
        if (!std::exchange(_initRequested, true))
            engine::Start(*this, Initialize());
    });
    Answer({"isInitialized"}, [this] { return _initState == DoneState; });
    Answer({"getInitStateNumber"}, [this] { return _initState; });
    // The cast comes before the division; in whole numbers the result would be 0 until the last
    // state.
    Answer({"getInitStateProgress"}, [this] { return static_cast<float>(_initState) / DoneState; });
    Answer({"requestRemoteConfigUpdate"}, [this] { engine::Start(*this, DeliverRemoteConfig()); });
    Answer({"getRequestConfigTimestamp"}, [this] { return _configTimestamp; });
    Answer({"requestLiveServer"}, [this](const Arguments& given) {
        // This answer goes to the proxy passed with the call, not to the general listener.
        _callbacks.Queue(given.At<std::shared_ptr<NativeProxy>>(2), "invoke", {"{}"});
    });
}

Routine NativeStandIn::Initialize() {
    while (true) {
        // Raised before it is reported, so the game hears 1 to 7 and not 0. That makes seven
        // notices with six waits between them.
        ++_initState;
        Notify("onInitStateChanged", {_initState, static_cast<float>(_initState) / DoneState});
        if (_initState == DoneState)
            co_return;
        // Awaited, so state 4 is not reported until the fetch has ended, whether or not it brought
        // a document.
        if (_initState == RemoteConfigState)
            co_await DeliverRemoteConfig();
        co_await RealSeconds(_settings.StepSeconds);
    }
}

Routine NativeStandIn::DeliverRemoteConfig() {
    const std::optional<RemoteSource::Document> document = co_await _remote.Fetch();
    // Without a document the earlier pacing, debug flag and timestamp stay, and the game is not
    // notified.
    if (!document)
        co_return;
    _pacing.Configure(document->Config);
    _isDebugUser = document->Config.runtime.debug >= 1;
    _configTimestamp = document->Config.runtime.timestamp;
    // Sent last, so that a game that asks for the timestamp on this callback gets the new one. It
    // receives the path of the stored document, not its text.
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
    // Counted from the construction of this object, not from Start.
    Answer({"getPlayingTime"}, [this] { return Saturate<std::int64_t>(Now()); });
    Answer({"getAttributionData"}, "{}");
    Answer({"getNotificationToken"}, "");
    Answer({"isFacebookSdkInitialized"}, false);
}

void NativeStandIn::AnswerAds() {
    using enum AdKind;
    // The second argument looks ahead: asked at 100 seconds with 5, pacing judges the moment 105.
    Answer({"isInterstitialAvailable"},
           [this](const Arguments& given) { return IsAdAvailable(Interstitial, given.At(0), given.At<int>(1)); });
    Answer({"isRewardedAvailable", "isRewardedPlacementAvailable"},
           [this](const Arguments& given) { return IsAdAvailable(Rewarded, given.At(0), 0); });
    Answer({"showInterstitial"}, [this](const Arguments& given) { return ShowAd(Interstitial, given.At(0)); });
    Answer({"showRewarded"}, [this](const Arguments& given) { return ShowAd(Rewarded, given.At(0)); });
    Answer({"getStartInterstitialTimeout"}, [this] { return _pacing.StartTimeout(); });
    // Shared by the size query and showBanner, so while a reward keeps banners away the height is
    // 0 and no onBannerShown is sent.
    const auto bannerHeight = [this] {
        return _clock.UtcNow() < _installation.NoBannerUntil ? 0 : _settings.BannerHeight;
    };
    Answer({"getBackgroundBannerSize"}, bannerHeight);
    Answer({"showBanner"}, [this, bannerHeight] {
        if (bannerHeight() > 0)
            Notify("onBannerShown");
    });
    Answer({"showRewardInsteadInterstitial"},
           [this](const Arguments& given) { return ShowAd(Interstitial, given.At(0)); });
    Answer({"handleRewardInsteadInterstitialAction"}, [this](const Arguments& given) { AnswerRii(given.At<int>(0)); });
}

// A pending offer or ad blocks both kinds, whereas a bought-off period blocks interstitials only.
// Pacing comes last and is asked only when every other condition holds.
bool NativeStandIn::IsAdAvailable(AdKind kind, const std::string& place, int inSeconds) {
    const bool removed = kind == AdKind::Interstitial && _clock.UtcNow() < _installation.NoAdsUntil;
    return _initState == DoneState && _settings.Ads.Fill && !_ad && !_rii && !removed &&
           _pacing.Ask(kind, place, Now() + inSeconds);
}

// True means accepted, not shown. Availability is tested again for this moment, because the
// earlier query may have looked ahead or be out of date.
bool NativeStandIn::ShowAd(AdKind kind, const std::string& place) {
    if (_settings.Ads.Refuse || !IsAdAvailable(kind, place, 0))
        return false;
    if (kind == AdKind::Interstitial && OfferInstead(place))
        return true;
    _ad = Ad{kind, place};
    return true;
}

bool NativeStandIn::OfferInstead(const std::string& place) {
    constexpr int SkipNotification = 2;
    // An earned skip is used up before any offer is made. Pacing is told of a closed interstitial
    // and the game gets onInterstitialClosed, so both carry on as after a real ad break although
    // no ad is set.
    if (_installation.SkipsLeft > 0) {
        --_installation.SkipsLeft;
        _installation.Save(_folder);
        _pacing.OnClosed(AdKind::Interstitial, place, Now());
        Notify("onRewardInsteadInterstitialUiStart", {SkipNotification, 0, std::string()});
        Notify("onInterstitialClosed");
        return true;
    }
    const RiiSettings& rii = _settings.Rii;
    // The test for an empty list also protects the remainder below from a division by zero.
    if (!rii.Enabled || rii.Rewards.empty())
        return false;
    // Takes the rewards in turn: with three of them, offers 0, 1, 2 and 3 pick entries 0, 1, 2 and
    // 0.
    const RiiReward& reward = rii.Rewards[static_cast<std::size_t>(_riiOffers++) % rii.Rewards.size()];
    // Holds its own copy of the reward, so changing the settings during the countdown does not
    // alter what was offered.
    _rii = RiiFlow{place, reward};
    Notify("onRewardInsteadInterstitialUiStart", {rii.Full ? 1 : 0, std::max(rii.Seconds, 0), ToJsonText(reward)});
    return true;
}

// Only the first decisive answer of a flow counts: the popup goes on counting down after "not now", and its end then
// changes nothing.
void NativeStandIn::AnswerRii(int action) {
    constexpr int Rewarded = 0;
    constexpr int Interstitial = 1;
    constexpr int Timeout = 2;
    if (!_rii || _rii->Decided || _ad)
        return;
    // The reward travels with the ad, and its presence later tells CloseAd to report an
    // interstitial. Availability is not asked again, since the show was already accepted.
    if (action == Rewarded)
        _ad = Ad{AdKind::Rewarded, _rii->Place, _rii->Reward};
    else if (action == Interstitial || action == Timeout)
        _ad = Ad{AdKind::Interstitial, _rii->Place};
    // An unknown action such as 3 sets no ad, so the offer stays open for a later answer.
    _rii->Decided = _ad.has_value();
}

// Types other than these three change nothing here; the game learns of them from the callback that
// CloseAd sends beforehand.
void NativeStandIn::Honour(const RiiReward& reward) {
    constexpr int Skip = 2;
    constexpr int RemoveBanner = 3;
    constexpr int RemoveAd = 4;
    const DateTime until = _clock.UtcNow() + TimeSpan::FromSeconds(std::max(reward.Duration, 0));
    // An Amount of 0, the default, still earns one skip.
    if (reward.Type == Skip)
        _installation.SkipsLeft = SaturatingAdd(_installation.SkipsLeft, std::max(reward.Amount, 1));
    else if (reward.Type == RemoveAd)
        _installation.NoAdsUntil = std::max(_installation.NoAdsUntil, until);
    else if (reward.Type == RemoveBanner)
        _installation.NoBannerUntil = std::max(_installation.NoBannerUntil, until);
    _installation.Save(_folder);
}

void NativeStandIn::AnswerInPlay() {
    Answer({"isInPlayAvailable"}, [this] { return _initState == DoneState && _settings.InPlay.Fill; });
    Answer({"getBestLoadedInPlayAd"}, [this] {
        const InPlaySettings& inPlay = _settings.InPlay;
        if (!inPlay.Fill)
            return std::string();
        return Json(Json::Object{{"revenue", inPlay.Revenue},
                                 {"force", inPlay.Force},
                                 {"ad_info", Json::Object{{"network", Name}, {"format", "inplay"}}}})
            .Dump();
    });
    Answer({"showInPlay"}, [this](const Arguments& given) {
        return ShowInPlay({given.At<float>(0), given.At<float>(1)}, {given.At<float>(2), given.At<float>(3)});
    });
    Answer({"hideInPlay"}, [this] {
        if (_inPlayTile)
            _inPlayTile->Destroy();
    });
}

// The game gives the centre and the size in points, from the top left of the screen.
bool NativeStandIn::ShowInPlay(Vec2 centre, Vec2 size) {
    if (_initState != DoneState || !_settings.InPlay.Fill || size.x <= 0 || size.y <= 0)
        return false;
    constexpr float BaselineDpi = 160;
    // At 320 dpi a point is 2 pixels, so a centre at 100 points lands on pixel 200.
    const float pixelsPerPoint = Screen::Dpi / BaselineDpi;
    // The previous tile goes first, so that repeated calls do not pile tiles up.
    if (_inPlayTile)
        _inPlayTile->Destroy();
    _inPlayTile = ShowInPlayTile(centre * pixelsPerPoint, size * pixelsPerPoint);
    return true;
}

void NativeStandIn::OpenAd() {
    _ad->Card = AdCard::Open(_ad->Kind);
    // Only marks the ad. The next AdvanceAd closes it, so the card is not destroyed while its own
    // signal is being raised.
    _ad->Card->OnSkipped.Subscribe(*this, [this] { _ad->Skipped = true; });
    Notify("onAdDisplayed",
           {NameOf(_ad->Kind), Json(Json::Object{{"placement", _ad->Place}, {"network", Name}}).Dump()});
    Notify("onAdShown", {NameOf(_ad->Kind), _clock.UtcNow().ToString(), Name, ""});
    // Fills in the countdown in the same tick. An ad with a length of 0 closes here at once, as
    // watched.
    AdvanceAd(0);
}

void NativeStandIn::AdvanceAd(double seconds) {
    const AdSettings& settings = _settings.Ads;
    const double length = _ad->Kind == AdKind::Rewarded ? settings.RewardedSeconds : settings.InterstitialSeconds;
    _ad->SecondsShown += seconds;
    // Tested before the full length, so a skipped or early closed ad earns nothing. With
    // CloseEarly a 5 second ad ends at 1 second, and one of 0.5 seconds ends at 0.5, still
    // unrewarded.
    if (_ad->Skipped || (settings.CloseEarly && _ad->SecondsShown >= std::min(EarlyCloseSeconds, length)))
        CloseAd(false);
    else if (_ad->SecondsShown >= length)
        CloseAd(true);
    else if (_ad->Card)
        _ad->Card->ShowProgress(length - _ad->SecondsShown, length);
}

void NativeStandIn::CloseAd(bool watched) {
    // Emptied before anything is reported, so HasAd is already false by then; the rest works on
    // the local copy.
    const Ad ad = *std::exchange(_ad, std::nullopt);
    if (ad.Card)
        ad.Card->Node().Destroy();
    // A rewarded ad taken instead of an interstitial counts in pacing as the interstitial it
    // replaced.
    _pacing.OnClosed(ad.Instead ? AdKind::Interstitial : ad.Kind, ad.Place, Now());
    // Until the flow is cleared, IsAdAvailable refuses every further ad.
    if (_rii && _rii->Decided)
        _rii.reset();
    if (ad.Instead) {
        // The reward is announced before the close. If the video was given up there is no reward,
        // but the game still gets the onInterstitialClosed it is waiting for.
        if (watched) {
            Notify("onRewardInsteadInterstitialReceived", {ToJsonText(*ad.Instead)});
            Honour(*ad.Instead);
        }
        Notify("onInterstitialClosed");
    } else if (ad.Kind == AdKind::Rewarded)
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
        // Sent for debug users and others alike, and the device id is returned in both cases.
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
        // The page shows once per installation, whichever of the two methods asks; after that the
        // answer is false.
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
        // Saved before the notice goes out, so isUserLoggedIn already agrees with it.
        Remember(&Installation::LoggedIn, true);
        Notify("onLogInStateChanged", {true});
    });
    Answer({"openYebProfile"}, [] { ShowNotice("Profile", "On a phone, your profile opens here."); });
}

void NativeStandIn::AnswerLocalization() {
    Answer({"getCurrentLanguage", "getRuntimeInfoLanguage", "getPrioritizedLanguages"}, [this] { return _language; });
    Answer({"changeLanguage", "overrideSystemLanguage"}, [this](const Arguments& given) {
        // An empty name goes back to the device's language. The choice is not saved and lasts only
        // for this run.
        _language = given.At(0).empty() ? Service<Device>().Language : given.At(0);
    });
    Answer({"hasLocalizedMessage"}, [this](const Arguments& given) { return Message(given.At(0)) != nullptr; });
    Answer({"getLocalizedString", "getLocalizedTuple"}, [this](const Arguments& given) {
        const std::string* message = Message(given.At(0));
        // A key without a text is returned unchanged, so the game has something to show;
        // hasLocalizedMessage tells the two cases apart.
        return message ? *message : given.At(0);
    });
}

// The first map that has the key wins, so a settings message replaces an own one. The pointer
// leads into that map and holds only while the entry exists.
const std::string* NativeStandIn::Message(const std::string& key) const {
    for (const auto* messages : {&_settings.Messages, &OwnMessages})
        if (const auto found = messages->find(key); found != messages->end())
            return &found->second;
    return nullptr;
}

} // namespace host
