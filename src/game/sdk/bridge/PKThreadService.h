#pragma once

#include <string>

#include "game/sdk/bridge/PKMainThreadDispatcher.h"

/// Runs the layer's work on the main thread, and reports what fails instead of letting it reach the game.
namespace game::PKThreadService {

/// Logs the error and reports it.
void HandleError(const std::string& message);
/// Sends "pk_nimbe_exception". It does nothing while another report is on its way, which may be what has failed.
void Report(std::string message);

void RunOnMainThread(std::function<void()> action);
/// Either handler may be empty; `onComplete` runs whatever happens.
void RunOnMainThread(std::function<void()> action, std::function<void(const std::exception&)> onError,
                     std::function<void()> onComplete = {});

/// A failure gives false, 0 or no text.
template <class T>
T RunOnMainThreadWithResult(const std::function<T()>& func) {
    try {
        return PKMainThreadDispatcher::Send(func);
    } catch (const std::exception& failure) {
        HandleError(std::string("[RunOnMainThreadWithResult] exception: ") + failure.what());
        return T();
    }
}

} // namespace game::PKThreadService
