#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/NativeBridge.h"

namespace host {

/// Calls the game back from a thread of its own, in order, as a native library does.
class CallbackThread {
public:
    CallbackThread();

    /// Held back until Release, so that no callback comes inside the call that caused it. No proxy, no callback.
    void Queue(std::shared_ptr<engine::NativeProxy> proxy, std::string method,
               std::vector<engine::NativeValue> arguments);
    void Release();
    /// Returns once all that was released has been called.
    void Await();

private:
    struct Call {
        std::shared_ptr<engine::NativeProxy> Proxy;
        std::string Method;
        std::vector<engine::NativeValue> Arguments;
    };

    void Run(std::stop_token stop);

    std::vector<Call> _held;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    /// The first stays here while it is being made.
    std::deque<Call> _released;
    std::jthread _thread;
};

} // namespace host
