/*
 * Sends each analytics event to the game's own listener and then to the native library, in one
 * piece of work on the main thread. The other functions need no native call: they use the engine's
 * device and screen or give a fixed answer.
 */
#include "game/sdk/bridge/PKBridgeManager.h"

#include "engine/base/Global.h"
#include "engine/base/Screen.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "game/sdk/PKManager.h"
#include "game/sdk/bridge/PKThreadService.h"
#include "game/sdk/bridge/YebKitBridgeAndroid.h"

namespace game {
namespace {

void TellListener(const AnalyticsEvent& event) {
    const auto& eventTracked = PKManager::Instance().Config().eventTracked;
    if (!eventTracked)
        return;
    const Json slots = Json::Object{{"param1", event.Param1}, {"param2", event.Param2},  {"param3", event.Param3},
                                    {"param4", event.Param4}, {"extra1", event.Extra1},  {"extra2", event.Extra2},
                                    {"tag", event.Tag},       {"context", event.Context}};
    // A listener that throws must not stop the event, so the failure ends here and the native call
    // still follows.
    try {
        eventTracked(event.Name, slots);
    } catch (const std::exception& failure) {
        Log::Warning(fmt::format("[PKBridgeManager] EventTracked callback exception: {}", failure.what()));
    }
}

} // namespace

void PKBridgeManager::TrackEvent(AnalyticsEvent event) {
    PKThreadService::RunOnMainThread([event = std::move(event)] {
        TellListener(event);
        // The native side gets these by position, so their order is part of the call: name, four
        // numbers, two extras, tag, context.
        const NativeValue slots[] = {event.Name,   event.Param1, event.Param2, event.Param3, event.Param4,
                                     event.Extra1, event.Extra2, event.Tag,    event.Context};
        YebKitBridgeAndroid::Call("trackEvent", slots);
    });
}

bool PKBridgeManager::IsAppInstalled(const Text&) {
    return false;
}

void PKBridgeManager::OpenCustomUrl(const Text& url) {
    // The link is copied because the work may run a frame later.
    PKThreadService::RunOnMainThread([url] { Service<Device>().OpenUrl(url); });
}

void PKBridgeManager::DebugConsoleLog(std::string_view, std::string_view) {}

void PKBridgeManager::OpenStoreProductView(const Text&) {}

float PKBridgeManager::GetScreenScale() {
    constexpr float BaselineDpi = 160;
    // A screen of 320 dpi gives 2.
    return Screen::Dpi / BaselineDpi;
}

std::string PKBridgeManager::GetSystemProxy() {
    return PKThreadService::RunOnMainThreadWithResult<Text>([] {
        const Device& device = Service<Device>();
        // Without this test a missing host would give ":" and a port instead of an empty text.
        return device.ProxyHost.empty() ? Text() : fmt::format("{}:{}", device.ProxyHost, device.ProxyPort);
    });
}

} // namespace game
