#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {

/// Something that a routine can wait for. The scheduler asks it once a frame whether the wait is over.
class Wait {
public:
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const noexcept {}

    /// Also asked once as the wait begins, so that waiting for what is finished goes on at once.
    virtual bool IsOver() = 0;
    /// Called as the wait begins.
    virtual void Begin() {}
    /// Whether it is asked after drawing instead of after the updates.
    virtual bool EndsWithFrame() const { return false; }

protected:
    ~Wait() = default;
};

namespace detail {

/// Has the running routine go on with `next`. Going through its loop keeps the stack flat however tasks nest.
void ContinueWith(std::coroutine_handle<> next) noexcept;

struct TaskState {
    struct Return {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { ContinueWith(Caller); }
        void await_resume() const noexcept {}

        std::coroutine_handle<> Caller;
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {Caller}; }
    void unhandled_exception() { Failure = std::current_exception(); }

    std::coroutine_handle<> Caller;
    std::exception_ptr Failure;
};

template <class T>
struct TaskResult : TaskState {
    void return_value(T value) { Value.emplace(std::move(value)); }
    T Take() { return std::move(*Value); }

    std::optional<T> Value;
};

template <>
struct TaskResult<void> : TaskState {
    void return_void() const {}
    void Take() const {}
};

} // namespace detail

/// A coroutine that gives a `T`. Nothing runs until it is awaited by another one or handed to Start or Spawn; what it
/// throws reaches whoever awaits it. It takes its parameters by value and is never a capturing lambda.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Task() {
        if (_handle)
            _handle.destroy();
    }

    /// False for a task that was never given a coroutine.
    explicit operator bool() const { return static_cast<bool>(_handle); }

    bool await_ready() const noexcept { return !_handle; }
    void await_suspend(std::coroutine_handle<> caller) const noexcept {
        _handle.promise().Caller = caller;
        detail::ContinueWith(_handle);
    }
    T await_resume() const {
        if (!_handle)
            throw std::logic_error("Awaited an empty task");
        if (_handle.promise().Failure)
            std::rethrow_exception(_handle.promise().Failure);
        return _handle.promise().Take();
    }

private:
    friend class Fiber;

    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

using Routine = Task<>;

} // namespace engine
