/*
 * Stores the outcome that all copies of a future share and wakes the fibers waiting for it.
 */
#include "engine/async/Future.h"

#include "engine/async/Fiber.h"
#include "engine/base/Log.h"

namespace engine::detail {

FutureCore::~FutureCore() {
    if (_mustBeSeen)
        ReportUncaught(_failure);
}

void FutureCore::AddCurrentWaiter() {
    _waiters.push_back(Fiber::Current());
}

void FutureCore::Finish(std::exception_ptr failure) {
    // The outcome is set before any waiter is polled, because a waiter asks IsDone at once and may
    // read the failure within that same call.
    _done = true;
    _failure = failure;
    for (const Ref<Fiber>& waiter : std::exchange(_waiters, {}))
        if (waiter)
            waiter->Poll();
}

void FutureCore::Abandon() {
    if (!std::exchange(_done, true))
        _failure = std::make_exception_ptr(Abandoned());
}

void FutureCore::Check() {
    if (!_done)
        throw std::logic_error("Asked a pending future for its result");
    // Whoever asks now receives the failure, so the destructor must not report it again.
    MarkSeen();
    if (_failure)
        std::rethrow_exception(_failure);
}

void LaunchTask(Owner owner, Routine routine) {
    Fiber::Launch(owner, std::move(routine), Fiber::Kind::Task);
}

} // namespace engine::detail
