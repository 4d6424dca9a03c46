/*
 * Takes the remote configuration from the native side, a local copy or a download, and keeps it in
 * _config. Each way first wants a text that starts with a brace, then parses it. ConfigInitialized
 * lets a JsonError out to its caller, while the layer's own way catches it in TryTake.
 * RequestRemoteConfigUpdate reads the local copy before it downloads, so the newer document wins.
 * Only ConfigInitialized raises remoteConfigUpdated and turns on debugging.
 */
#include "game/sdk/config/RemoteConfigManager.h"

#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "engine/json/JsonMapping.h"
#include "engine/net/Url.h"
#include "engine/platform/Device.h"
#include "engine/storage/DataFolder.h"
#include "game/sdk/PKManager.h"
#include "game/sdk/bridge/PKBridgeManager.h"
#include "game/sdk/config/DeploymentSettings.h"
#include "game/sdk/debug/DebugService.h"
#include "game/sdk/services/FileSystemService.h"
#include "game/sdk/services/NetworkService.h"
#include "game/sdk/services/PKUtils.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

constexpr std::string_view Tag = "[RemoteConfigManager]";
constexpr double DownloadTimeoutSeconds = 5;

std::string AddressOfConfig(const std::string& host, const std::string& appKey, const std::string& version) {
    const bool hasThreeParts = std::ranges::count(version, '.') == 2;
    const int cacheBuster = Chance().Range(100'000'000, 900'000'000);
    return fmt::format("{}/config/{}?version={}&yebkit={}{}&v=4&pretty=1&mv=3&_={}", host, EscapeForUrl(appKey),
                       EscapeForUrl(version), PKManager::Version, hasThreeParts ? "&embedded=1" : "", cacheBuster);
}

/// As much of a refused text as belongs in a report.
std::string_view Excerpt(std::string_view text) {
    // A text of 5000 bytes gives its first 2000, a shorter one comes back whole. The result is a
    // view, valid only as long as the text behind it.
    constexpr std::size_t Longest = 2000;
    return text.substr(0, Longest);
}

} // namespace

RemoteConfigManager& RemoteConfigManager::Instance() {
    return Global<RemoteConfigManager>();
}

void RemoteConfigManager::ConfigInitialized(const std::string& data) {
    // Empty text and text with leading white space are refused here too. The former configuration
    // and _initialized stay as they were.
    if (!data.starts_with('{'))
        return PKUtils::HandleError(fmt::format("{} No data: {}", Tag, Excerpt(data)));
    _config = FromJsonText<RemoteConfig>(data);
    // The first document only sets the flag; each later one raises the event. This follows the
    // assignment, so that listeners who ask for Config() find the new values, and a parse that
    // throws raises nothing.
    if (std::exchange(_initialized, true))
        PKManager::Instance().Config().remoteConfigUpdated.Raise();
    // This only turns debugging on. A later document with debug at 0 does not turn it off again.
    if (_config.runtime.debug >= 1) {
        DebugService::Instance().IsStarted = true;
        YebKitDebug::InitDebugLogs(true);
    }
}

Routine RemoteConfigManager::RequestRemoteConfigUpdate() {
    const std::string appKey = PKManager::Instance().Config().appKey;
    const std::string version = Service<Device>().AppVersion;
    // Cleared as it is read, even if the local copy then fails. A second request thus goes
    // straight to the download and cannot put the older local document over a newer one.
    if (std::exchange(ReadsLocalConfigFirst, false))
        InitializeLocalConfig(appKey, version);
    co_await DownloadRemoteConfig(appKey, version);
    _initialized = true;
}

void RemoteConfigManager::InitializeLocalConfig(const std::string& appKey, const std::string& version) {
    const std::string cache = PKUtils::GetRemoteConfigCachePath(appKey, version);
    // A cached file that exists hides the packaged one, even if it is too large or cannot be read:
    // the text is then empty and ends in the log below.
    const std::string text = Service<DataFolder>().Exists(cache)
                                 ? FileSystemService(cache).ReadFile(LargestDocument).value_or("")
                                 : PKUtils::ReadResource("YebKit/yebkit_" + appKey + "_" + version);
    if (text.starts_with('{'))
        TryTake(text, "InitializeLocalConfig");
    else
        YebKitDebug::LogError(fmt::format("{} Remote Config is not initialized: no data", Tag));
}

// The strings are taken by value because they are needed again after the co_await, when a caller's
// own might be gone.
Routine RemoteConfigManager::DownloadRemoteConfig(std::string appKey, std::string version) {
    const std::string host = Global<DeploymentSettings>().ConfigHost;
    if (host.empty())
        co_return;
    const std::int64_t startMs = PKUtils::MonotonicMs();
    // One larger would be refused from the cache at the next start.
    const auto request = NetworkService::GetAsString(AddressOfConfig(host, appKey, version), DownloadTimeoutSeconds, {},
                                                     LargestDocument);
    const NetworkService::Result answer = co_await request;

    // The checks run from transport to shape to parsing, and the file is written only after
    // TryTake succeeds. A bad answer therefore leaves the last good copy on disk for the next
    // start. The text is saved as received, so keys this build does not know are kept.
    if (!answer.Error.empty()) {
        PKUtils::HandleError(fmt::format("{} NetworkError: {}", Tag, answer.Error));
    } else if (!answer.Text.starts_with('{')) {
        PKUtils::HandleError(fmt::format("{} Wrong data: {}", Tag, Excerpt(answer.Text)));
    } else if (TryTake(answer.Text, "DownloadRemoteConfig")) {
        PKBridgeManager::TrackEvent({.Name = "config_loaded",
                                     .Param1 = _config.runtime.disable_rc_v2,
                                     .Param2 = PKUtils::MonotonicMs() - startMs,
                                     .Extra1 = "network",
                                     .Extra2 = "v4"});
        const std::string cache = PKUtils::GetRemoteConfigCachePath(appKey, version);
        YebKitDebug::LogFormat("{} Saving config to {}", Tag, cache);
        PKUtils::SaveFile(cache, answer.Text);
    }
}

bool RemoteConfigManager::TryTake(const std::string& text, std::string_view step) {
    try {
        // The parse finishes before the assignment begins, so a JsonError leaves the old
        // configuration untouched. Other exceptions pass through to the caller.
        _config = FromJsonText<RemoteConfig>(text);
        return true;
    } catch (const JsonError& error) {
        PKUtils::HandleError(fmt::format("{} {} data size: {},  json: {}, message: {}", Tag, step, text.size(),
                                         Excerpt(text), WithTrace(error)));
        return false;
    }
}

} // namespace game
