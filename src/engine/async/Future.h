#pragma once

#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

#include "engine/async/Routine.h"

namespace engine {

/// What awaiting a Future throws when whoever was to complete it is gone.
class Abandoned : public std::runtime_error {
public:
    Abandoned() : std::runtime_error("The awaited work was abandoned") {}
};

namespace detail {

/// The part of a future that does not depend on its value.
class FutureCore {
public:
    FutureCore() = default;
    FutureCore(const FutureCore&) = delete;
    ~FutureCore();

    bool IsDone() const { return _done; }
    std::exception_ptr Failure() const { return _failure; }

    void AddCurrentWaiter();
    /// Resumes the waiters before it returns.
    void Finish(std::exception_ptr failure);
    /// Fails without running anything, so it is safe in a destructor; the waiters find out in the next pass.
    void Abandon();
    /// Throws unless it has succeeded.
    void Check();
    /// Has a failure reported as uncaught if nobody ever looks at it.
    void ReportIfIgnored() { _mustBeSeen = true; }
    void MarkSeen() { _mustBeSeen = false; }

private:
    bool _done = false;
    bool _mustBeSeen = false;
    std::exception_ptr _failure;
    std::vector<Ref<Fiber>> _waiters;
};

template <class T>
struct FutureState : FutureCore {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

void LaunchTask(Owner owner, Routine routine);

} // namespace detail

/// A result that may still be on its way. Copies share it, and any number of routines may await it, which makes one
/// piece of work serve them all. Awaiting it gives the value or throws the failure.
template <class T = void>
class Future {
public:
    Future() = default;
    explicit Future(std::shared_ptr<detail::FutureState<T>> state) : _state(std::move(state)) {}

    /// False for a future that stands for no work.
    explicit operator bool() const { return _state != nullptr; }

    bool IsDone() const { return _state && _state->IsDone(); }
    bool Succeeded() const { return IsDone() && !_state->Failure(); }

    /// Null while it is pending and when it has succeeded.
    std::exception_ptr Failure() const {
        if (!IsDone())
            return nullptr;
        _state->MarkSeen();
        return _state->Failure();
    }

    /// Throws unless it has succeeded.
    T Result() const {
        if (!_state)
            throw std::logic_error("Asked an empty future for its result");
        _state->Check();
        if constexpr (!std::is_void_v<T>)
            return *_state->Value;
    }

    class Awaiter;
    Awaiter operator co_await() const { return Awaiter(*this); }

private:
    std::shared_ptr<detail::FutureState<T>> _state;
};

template <class T>
class Future<T>::Awaiter final : public Wait {
public:
    explicit Awaiter(Future future) : _future(std::move(future)) {}

    void Begin() override {
        if (!IsOver())
            _future._state->AddCurrentWaiter();
    }
    bool IsOver() override { return !_future || _future.IsDone(); }
    T await_resume() const { return _future.Result(); }

private:
    Future _future;
};

/// The side that completes a Future. Only the first completion counts; dropping it before then abandons the future.
template <class T = void>
class Promise {
public:
    Promise() = default;
    Promise(Promise&&) noexcept = default;
    Promise& operator=(Promise other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Promise() {
        if (_state)
            _state->Abandon();
    }

    Future<T> GetFuture() const { return Future<T>(_state); }

    /// Resumes whoever waits before it returns.
    template <class... Parts>
    void Resolve(Parts&&... value) const {
        if (const auto state = _state; state && !state->IsDone()) {
            state->Value.emplace(std::forward<Parts>(value)...);
            state->Finish(nullptr);
        }
    }

    void Reject(std::exception_ptr failure) const {
        if (const auto state = _state; state && !state->IsDone()) {
            state->ReportIfIgnored();
            state->Finish(failure);
        }
    }

private:
    std::shared_ptr<detail::FutureState<T>> _state = std::make_shared<detail::FutureState<T>>();
};

namespace detail {

template <class T>
Routine Fulfil(Task<T> task, Promise<T> promise) {
    std::exception_ptr failure;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            promise.Resolve();
        } else {
            T value = co_await task;
            promise.Resolve(std::move(value));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        promise.Reject(failure);
}

} // namespace detail

/// Starts `task` now and keeps it running for as long as `owner` lives, hidden or not.
template <class T>
Future<T> Spawn(Owner owner, Task<T> task) {
    Promise<T> promise;
    Future<T> future = promise.GetFuture();
    detail::LaunchTask(owner, detail::Fulfil(std::move(task), std::move(promise)));
    return future;
}

} // namespace engine
