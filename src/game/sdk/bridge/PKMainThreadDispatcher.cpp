/*
 * Runs work on the main thread: at once if the caller is already there, otherwise through the
 * engine's queue. Post does not wait, while Send goes through SendAction and blocks for the
 * outcome. One component that survives scene loads marks the dispatcher as ready, and a blocking
 * call from another thread is refused until it exists.
 */
#include "game/sdk/bridge/PKMainThreadDispatcher.h"

#include <atomic>
#include <future>
#include <thread>

#include <fmt/std.h>

#include "engine/base/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/scene/Scenes.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

constexpr std::string_view Tag = "[PKMainThreadDispatcher]";

// Other threads read these, so they cannot be engine globals.
std::atomic<std::thread::id> mainThreadId = std::this_thread::get_id();
std::atomic<PKMainThreadDispatcher*> instance = nullptr;

} // namespace

PKMainThreadDispatcher::~PKMainThreadDispatcher() {
    Resign();
}

bool PKMainThreadDispatcher::IsMainThread() {
    return std::this_thread::get_id() == mainThreadId;
}

void PKMainThreadDispatcher::Initialize() {
    if (!instance)
        instance = &Scenes::NewNode("[YebKitMainThreadDispatcher]").Add<PKMainThreadDispatcher>();
}

void PKMainThreadDispatcher::RuntimeInitialize() {
    try {
        Initialize();
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("{} RuntimeInitialize error: {}", Tag, failure.what()));
    }
}

void PKMainThreadDispatcher::OnCreate() {
    // The first instance stays. A later one destroys its own node and returns before it can touch
    // the shared state.
    if (instance && instance != this) {
        Log::Warning(fmt::format("{} Duplicate instance in scene '{}' destroyed.", Tag, Scenes::CurrentIndex()));
        return Node().Destroy();
    }
    instance = this;
    mainThreadId = std::this_thread::get_id();
    Scenes::KeepAcrossLoads(*this);
}

void PKMainThreadDispatcher::Resign() {
    // A duplicate also gets here when it is destroyed, and must not clear the pointer to the one
    // in use.
    if (instance == this)
        instance = nullptr;
}

void PKMainThreadDispatcher::Post(std::function<void()> action) {
    if (!action)
        return;
    if (IsMainThread()) {
        // Brings the instance back if it has gone, so that later calls to Send from other threads
        // are accepted.
        Initialize();
        return action();
    }
    MainThread::Post([action = std::move(action)] {
        try {
            action();
        } catch (const std::exception& failure) {
            Log::Error(fmt::format("{} Action error: {}", Tag, WithTrace(failure)));
        }
    });
}

void PKMainThreadDispatcher::SendAction(const std::function<void()>& action) {
    // Waiting here would block the very thread that has to run the work.
    if (IsMainThread())
        return Post(action);
    if (!instance)
        throw std::logic_error(fmt::format("{} Send called before dispatcher initialization. Current thread: {}", Tag,
                                           std::this_thread::get_id()));
    // Only the queue holds the task, so the wait ends with an error if the game quits without having run it.
    auto task = std::make_shared<std::packaged_task<void()>>(action);
    std::future<void> done = task->get_future();
    Post([task = std::move(task)] { (*task)(); });
    // The packaged task keeps what the action throws, so the catch in Post does not see it and it
    // is thrown again here, on the waiting thread.
    done.get();
}

} // namespace game
