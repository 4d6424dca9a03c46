/*
 * Gathers small helpers for the SDK layer: error reports, clocks, packaged texts, file writes and
 * checks on the manager. Most stand alone, but HandleError is also the way in which other services
 * report failures, and the server time is fetched through NetworkService. Failures in reading a
 * resource, saving a file or fetching the time become plain results for the caller.
 */
#include "game/sdk/services/PKUtils.h"

#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/base/Numeric.h"
#include "engine/content/ContentLibrary.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "game/sdk/PKManager.h"
#include "game/sdk/bridge/PKThreadService.h"
#include "game/sdk/config/DeploymentSettings.h"
#include "game/sdk/services/NetworkService.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

Task<std::int64_t> AskServerTimestamp() {
    constexpr double TimeoutSeconds = 5;
    // The answer is one small object.
    constexpr std::size_t LargestAnswer = 64 << 10;
    const std::string host = Global<DeploymentSettings>().LiveHost;
    if (host.empty())
        throw std::runtime_error("There is no live host");
    // The answer must also stay within 64 KiB, or the request fails.
    const auto request = NetworkService::GetAsString(host + "/runtime", TimeoutSeconds, {}, LargestAnswer);
    const NetworkService::Result answer = co_await request;
    // The network layer returns its errors as text; throwing brings them to the same catch as a
    // missing host.
    if (!answer.Error.empty())
        throw std::runtime_error(answer.Error);
    co_return Json::Parse(answer.Text)["timestamp"].AsInt64();
}

} // namespace

void PKUtils::HandleError(std::string message) {
    // The report runs later on the main thread, so the lambda owns the message and does not refer
    // to the caller's.
    PKMainThreadDispatcher::Post([message = std::move(message)] {
        YebKitDebug::LogError(message);
        PKThreadService::Report(message);
    });
}

int PKUtils::currentTimestamp() {
    // Whole seconds, with the rest cut off: 1700000000999 ms gives 1700000000. The 64-bit count
    // passes through Saturate to fit an int.
    return Saturate(currentTimestampMs() / 1000);
}

std::int64_t PKUtils::currentTimestampMs() {
    // Ticks per second divided by 1000 are the ticks in one millisecond.
    return DateTime::UtcNow().UnixTime().Ticks() / (TimeSpan::TicksPerSecond / 1000);
}

std::int64_t PKUtils::MonotonicMs() {
    // For measuring spans, since this clock does not follow changes to the wall clock. A reading
    // of 12.3456 s gives 12346.
    return std::llround(Service<Clock>().Monotonic() * 1000);
}

Routine PKUtils::FetchServerTimestamp(Callback<bool, std::int64_t> onTimestampReceived) {
    // Checked first, so that no request is sent when nobody would get the answer.
    if (!onTimestampReceived) {
        YebKitDebug::LogError("[GetServerTimestamp] Callback onTimestampReceived is null.");
        co_return;
    }
    std::optional<std::int64_t> timestamp;
    try {
        timestamp = co_await AskServerTimestamp();
    } catch (const std::runtime_error& failure) {
        YebKitDebug::LogError(fmt::format("[GetServerTimestamp] {}", failure.what()));
    }
    // Called outside the try, so an exception from the callback is not logged as a failed fetch. A
    // failure arrives as false and 0, and the flag sets it apart from a real 0.
    onTimestampReceived(timestamp.has_value(), timestamp.value_or(0));
}

std::string PKUtils::ReadResource(const std::string& path) {
    const ContentLibrary* content = FindService<ContentLibrary>();
    // A missing library, a missing text and an empty text all give "", so callers cannot tell them
    // apart.
    return content ? content->ReadText(path).value_or("") : "";
}

std::string PKUtils::GetScriptingDefineSymbols() {
    return ReadResource("YebKit/yebkit_platform_defines");
}

std::string PKUtils::GetRemoteConfigCachePath(const std::string& appKey, const std::string& version) {
    // The version is part of the name, so each version of an app has its own cache file.
    return Service<DataFolder>().Root() + "/yebkit_" + appKey + "_" + version;
}

bool PKUtils::SaveFile(const std::string& path, std::string_view content) {
    try {
        Service<DataFolder>().Write(path, content);
        return true;
    } catch (const StorageError& failure) {
        HandleError(fmt::format("[PKUtils][SaveFile] error: {}", failure.what()));
        return false;
    }
}

void PKUtils::SetupCanvas(Canvas* canvas) {
    if (canvas)
        canvas->SortingOrder = PKManager::Instance().Config().canvasSortingOrder;
}

// Runs the action at once or drops it with a logged error; nothing is queued until initialisation.
void PKUtils::CheckInit(const std::function<void()>& action) {
    if (PKManager::Instance().IsInitialized())
        action();
    else
        YebKitDebug::LogError("Wait for YebKit initialization.");
}

PKStore PKUtils::GetPKStore() {
    return PKStore::Google;
}

// The game has no purchasing module.
std::string PKUtils::GetIAPVersion() {
    return "none";
}

} // namespace game
