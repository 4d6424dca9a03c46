/*
 * Puts a guard around work for the main thread: what it throws is logged and sent as an analytics
 * event. That event itself travels through RunOnMainThread, so reporting can lead back into
 * reporting, and a flag breaks the circle.
 */
#include "game/sdk/bridge/PKThreadService.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "game/sdk/PKManager.h"
#include "game/sdk/bridge/PKBridgeManager.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

// Read and written only inside work posted to the main thread, so it needs no lock.
struct Reporting {
    bool IsUnderWay = false;
};

} // namespace

void PKThreadService::HandleError(const std::string& message) {
    Log::Error("[PKThreadService]" + message);
    Report(message);
}

void PKThreadService::Report(std::string message) {
    PKMainThreadDispatcher::Post([message = std::move(message)] {
        bool& isUnderWay = Global<Reporting>().IsUnderWay;
        // On the main thread all of this runs nested. If TrackEvent fails, HandleError calls
        // Report again, which finds the flag set and stops; without it the calls would never end.
        if (std::exchange(isUnderWay, true))
            return;
        PKBridgeManager::TrackEvent(
            {.Name = "pk_nimbe_exception", .Extra1 = message, .Context = PKManager::Instance().ExceptionContext});
        isUnderWay = false;
    });
}

void PKThreadService::RunOnMainThread(std::function<void()> action) {
    RunOnMainThread(std::move(action), [](const std::exception& failure) {
        HandleError("[RunOnMainThread] error: " + WithTrace(failure));
    });
}

void PKThreadService::RunOnMainThread(std::function<void()> action, std::function<void(const std::exception&)> onError,
                                      std::function<void()> onComplete) {
    PKMainThreadDispatcher::Post([action = std::move(action), onError, onComplete] {
        try {
            action();
        } catch (const std::exception& failure) {
            if (onError)
                onError(failure);
        }
        if (onComplete)
            onComplete();
    });
}

} // namespace game
