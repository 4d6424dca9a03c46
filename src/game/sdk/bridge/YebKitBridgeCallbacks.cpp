/*
 * Takes the calls that the native library makes into the game and hands each to the service or
 * signal concerned. Initialize registers Receive as the listener. Receive moves to the main
 * thread, finds the callback's name in the table of routes, logs it and runs the route, which
 * unpacks the loose values into typed parameters. What a route throws is caught and reported by
 * PKThreadService, so it does not reach the native caller.
 */
#include "game/sdk/bridge/YebKitBridgeCallbacks.h"

#include "engine/base/Global.h"
#include "engine/json/JsonMapping.h"
#include "engine/storage/DataFolder.h"
#include "game/sdk/PKManager.h"
#include "game/sdk/ads/AdsManager.h"
#include "game/sdk/ads/OfferwallRewardService.h"
#include "game/sdk/bridge/PKBridgeManager.h"
#include "game/sdk/bridge/PKThreadService.h"
#include "game/sdk/bridge/YebKitBridgeAndroid.h"
#include "game/sdk/config/RemoteConfigManager.h"
#include "game/sdk/debug/DebugService.h"
#include "game/sdk/debug/YebKitDebugMenu.h"
#include "game/sdk/services/LocalizationService.h"
#include "game/sdk/services/PKUtils.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

using Text = std::string;
using Route = std::function<void(const std::vector<NativeValue>&)>;

constexpr std::string_view Tag = "[YebKitBridgeCallbacks]";

// Value number i is unpacked as parameter number i: for (int, float), the values 2 and 0.5f become
// body(2, 0.5f). Too few values or a wrong type throw before the body runs, and extra values are
// ignored. Parameters must be plain value types, since Unpack cannot give a reference.
template <class... Params>
Route Typed(std::function<void(Params...)> body) {
    return [body](const std::vector<NativeValue>& values) {
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            body(YebKitBridgeAndroid::Unpack<Params>(values.at(Index))...);
        }
        (std::index_sequence_for<Params...>());
    };
}

// std::function works out the parameter types from the function or lambda, so these need not be
// written twice. A lambda with auto parameters would not compile here.
Route To(auto body) {
    return Typed(std::function(body));
}

YebKitConfig& Config() {
    return PKManager::Instance().Config();
}

// The native side sends a path instead of the document. An empty path is ignored, while a path to
// no file is reported.
void OnRemoteConfigUpdated(Text path) {
    if (path.empty())
        return;
    if (const DataFolder& folder = Service<DataFolder>(); folder.Exists(path))
        RemoteConfigManager::Instance().ConfigInitialized(folder.Read(path, RemoteConfigManager::LargestDocument));
    else
        PKUtils::HandleError("[OnRemoteConfigUpdated] file not found " + path);
}

// An empty time is stored as "unknown"; the other texts are kept as they come.
void OnAdShown(Text type, Text time, Text network, Text creativeId) {
    DebugService::Instance().AddShownAd({type, time.empty() ? "unknown" : time, network, creativeId});
}

// The signal's type decides which Info the JSON is read into. The member pointer is applied at
// each call, so the route uses the configuration of that moment, not the one from when the table
// was built.
template <class Info>
Route ParsedInto(Signal<const Text&, const Info&> YebKitConfig::*signal, const char* failed) {
    return To([signal, failed](Text type, Text json) {
        try {
            (Config().*signal).Raise(type, FromJsonText<Info>(json));
        } catch (const JsonError& error) {
            // The message includes the JSON itself, so that the report shows what could not be
            // read.
            PKUtils::HandleError(fmt::format("{} {} {} with exception: {}", Tag, failed, json, error.what()));
        }
    });
}

// An empty token is not announced, so listeners can count on having a text.
void OnNotificationTokenReceived(Text token) {
    if (!token.empty())
        Config().notificationTokenReceived.Raise(token);
}

// Built at the first call and then kept. The keys are views, which is sound because they point to
// literals. A name must match the native side's spelling exactly, and the parameters of its
// handler must match the values sent, in order and type.
const std::map<std::string_view, Route>& Routes() {
    static const std::map<std::string_view, Route> routes = {
        {"onInitStateChanged",
         To([](int number, float progress) { PKManager::Instance().UpdateInitState(number, progress); })},
        {"onInterstitialClosed", To([] { AdsManager::Instance().OnInterstitialClosed(); })},
        {"onRewardedClosed", To([](bool rewarded) { AdsManager::Instance().OnRewardedClosed(rewarded); })},
        {"onRewardInsteadInterstitialUiStart", To([](int type, int duration, Text reward) {
             AdsManager::Instance().OnRewardInsteadInterstitialUiStart(type, duration, reward);
         })},
        {"onRewardInsteadInterstitialReceived",
         To([](Text reward) { AdsManager::Instance().OnRewardInsteadInterstitialReceived(reward); })},
        {"onRemoteConfigUpdated", To(OnRemoteConfigUpdated)},
        {"onAdShown", To(OnAdShown)},
        {"onAdDisplayed", ParsedInto(&YebKitConfig::adDisplayed, "OnAdDisplayed. Failed to parse AdInfo")},
        {"onAdRevenuePaid", ParsedInto(&YebKitConfig::adRevenuePaid, "OnAdRevenuePaid. Failed to parse AdRevenueInfo")},
        {"onBannerShown", To([] { Config().onBannerDisplayStarted.Raise(); })},
        {"onLogInStateChanged", To([](bool loggedIn) { Config().onLogInStateChanged.Raise(loggedIn); })},
        {"onNotificationTokenReceived", To(OnNotificationTokenReceived)},
        {"onDeepLinkReceived", To([](Text data) { Config().onDeepLinkReceived.Raise(data); })},
        {"onSupportResult", To([](bool result) { Config().onSupportRequestSubmitted.Raise(result); })},
        {"onLocalizationsUpdated", To([](Text data) { LocalizationService::Instance().TakeMessages(data); })},
        {"onOfferwallRewardReceived", To([](Text data) { OfferwallRewardService::Instance().AddReward(data); })},
        {"onYebCatalogueShown",
         To([](Text placement) { OfferwallRewardService::Instance().CataloguePlacement = placement; })},
        {"openNimbeDebugMenu", To([] { YebKitDebugMenu::Open(); })},
    };
    return routes;
}

// Turns one value into text for the log. No value and a proxy have nothing to print and become
// empty; the two exact overloads win over the general one, which formats the rest.
struct AsText {
    Text operator()(std::monostate) const { return {}; }
    Text operator()(const std::shared_ptr<NativeProxy>&) const { return {}; }
    Text operator()(const auto& plain) const { return fmt::to_string(plain); }
};

// For "onRewardedClosed" with true, the line ends in "OnRewardedClosed(true)". Values without a
// text still keep their place between the commas.
void LogCallback(std::string_view callback, NativeArguments values) {
    std::vector<Text> texts;
    for (const NativeValue& value : values)
        texts.push_back(std::visit(AsText(), value));
    // Every callback begins with an "o".
    YebKitDebug::LogFormat("{} O{}({})", Tag, callback.substr(1), fmt::join(texts, ", "));
}

} // namespace

// Until this has run, the library has no listener from here, so it must come before any step that
// relies on a callback.
void YebKitBridgeCallbacks::Initialize() {
    YebKitDebug::LogFormat("{} Initialize", Tag);
    PKBridgeManager::SetCallbacks(YebKitBridgeAndroid::NewCallbackProxy(Receive));
}

void YebKitBridgeCallbacks::Receive(std::string_view callback, NativeArguments arguments) {
    // The work may run a frame after the native call has returned, so it takes its own copies of
    // the name and the values.
    PKThreadService::RunOnMainThread([name = Text(callback), values = std::vector(arguments.begin(), arguments.end())] {
        const auto route = Routes().find(name);
        // Throwing is enough to get an unknown name reported, as RunOnMainThread catches it.
        if (route == Routes().end())
            throw std::invalid_argument("There is no callback " + name);
        // The token would let whoever reads the log send notifications to this player.
        LogCallback(name, name == "onNotificationTokenReceived" ? NativeArguments() : values);
        // Runs after the logging, so a callback whose handler fails can still be found in the log.
        route->second(values);
    });
}

} // namespace game
