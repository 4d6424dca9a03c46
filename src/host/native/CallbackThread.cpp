/*
 * Makes queued calls one by one on a thread of its own. The held list has no lock, so Queue and
 * Release must be called from the same thread; the mutex guards only the released calls. One
 * condition variable wakes both the worker and Await.
 */
#include "host/native/CallbackThread.h"

#include "engine/base/Log.h"

namespace host {

using namespace engine;

// The thread is the last member: it starts when the others exist, and is stopped and joined before
// they go.
CallbackThread::CallbackThread() : _thread(std::bind_front(&CallbackThread::Run, this)) {}

void CallbackThread::Queue(std::shared_ptr<NativeProxy> proxy, std::string method, std::vector<NativeValue> arguments) {
    if (proxy)
        _held.push_back({std::move(proxy), std::move(method), std::move(arguments)});
}

void CallbackThread::Release() {
    if (_held.empty())
        return;
    const std::lock_guard lock(_mutex);
    std::ranges::move(_held, std::back_inserter(_released));
    _held.clear();
    _changed.notify_all();
}

// A callback must not call this, as it would wait for its own end.
void CallbackThread::Await() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _released.empty(); });
}

void CallbackThread::Run(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // After a stop request this stays true until the queue is empty, so released calls are still
    // made.
    while (_changed.wait(lock, stop, [this] { return !_released.empty(); })) {
        const Call call = std::move(_released.front());
        // Unlocked during the call, so that Release does not have to wait for a slow callback.
        lock.unlock();
        try {
            call.Proxy->Invoke(call.Method, call.Arguments);
        } catch (const std::exception& failure) {
            Log::Exception(failure);
        }
        lock.lock();
        _released.pop_front();
        _changed.notify_all();
    }
}

} // namespace host
