#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// Brings work from the native side's threads to the main one. Only Initialize needs the main thread.
class PKMainThreadDispatcher final : public Component {
public:
    ~PKMainThreadDispatcher() override;

    static bool IsMainThread();
    /// Makes sure of the persistent instance.
    static void Initialize();
    /// The same before the first scene, where a failure is only logged.
    static void RuntimeInitialize();

    /// On the main thread it runs at once, and what it throws reaches the caller. From another it runs at the start of
    /// the next frame, in posting order, and what it throws is logged.
    static void Post(std::function<void()> action);

    /// Blocks until the main thread has run `func`, and gives its result or throws what it threw. There is no
    /// time-out, so the main thread must never wait for a thread that is in here.
    template <class T>
    static T Send(const std::function<T()>& func) {
        T result{};
        if (func)
            SendAction([&] { result = func(); });
        return result;
    }

    void OnCreate() override;
    void OnDestroy() override { Resign(); }

private:
    static void SendAction(const std::function<void()>& action);
    void Resign();
};

} // namespace game
