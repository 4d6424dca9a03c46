/*
 * Keeps the started routines in one global list and runs each through Poll, which Launch, the two
 * frame passes and finished futures call. Poll marks the fiber as current, asks its wait whether
 * it is over and lets Run resume coroutines until a new wait begins or the routine ends. Waits and
 * tasks hand the next coroutine back through the current fiber.
 */
#include "engine/async/Fiber.h"

#include <vector>

#include "engine/base/Global.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct Scheduler {
    std::vector<std::unique_ptr<Fiber>> Fibers;
};

Fiber* currentFiber = nullptr;

} // namespace

Fiber::Fiber(Owner owner, Routine routine, Kind kind)
    : _owner(owner), _routine(std::move(routine)), _kind(kind), _next(_routine._handle) {}

Ref<Fiber> Fiber::Launch(Owner owner, Routine routine, Kind kind) {
    if (!owner || !routine)
        return nullptr;
    Fiber& fiber = *Global<Scheduler>().Fibers.emplace_back(std::make_unique<Fiber>(owner, std::move(routine), kind));
    fiber.Poll();
    return fiber;
}

void Fiber::StopAll(Owner owner, Kind kind) {
    for (const auto& fiber : Global<Scheduler>().Fibers)
        if (fiber && fiber->_owner == owner && fiber->_kind == kind)
            fiber->Stop();
}

void Fiber::ResumeAll(bool endOfFrame) {
    const auto& fibers = Global<Scheduler>().Fibers;
    // The count is taken up front, so a routine launched during the pass, which Launch has already
    // polled, is not polled again. Indexing also survives the list growing meanwhile.
    for (std::size_t i = 0, count = fibers.size(); i < count; ++i)
        if (Fiber& fiber = *fibers[i]; fiber.MayRun() && fiber._wait && fiber._wait->EndsWithFrame() == endOfFrame)
            fiber.Poll();
}

void Fiber::Sweep() {
    // A coroutine's locals are destroyed here, and may wake or start other routines.
    auto& fibers = Global<Scheduler>().Fibers;
    for (std::size_t i = 0; i < fibers.size(); ++i) {
        if (!fibers[i]->MayRun()) {
            fibers[i]->Stop();
            // The slot is emptied before the fiber is destroyed, so code run by that destruction
            // finds null here, which StopAll skips.
            std::exchange(fibers[i], nullptr).reset();
        }
    }
    std::erase(fibers, nullptr);
}

Fiber& Fiber::Current() {
    return *currentFiber;
}

void Fiber::SetLateness(bool unscaled, double seconds) {
    _lateUnscaled = unscaled;
    _lateness = seconds;
}

void Fiber::Poll() {
    // A fiber can be polled from inside its own run, for instance by resolving a future; resuming
    // a running coroutine would be undefined.
    if (_running || !MayRun())
        return;
    _running = true;
    Fiber* const outer = std::exchange(currentFiber, this);
    _lateness = 0;
    try {
        if (!_wait || _wait->IsOver())
            Run();
    } catch (...) {
        Stop();
        ReportUncaught(std::current_exception());
    }
    currentFiber = outer;
    _running = false;
}

void Fiber::Run() {
    // The wait lives in the coroutine's frame, so the pointer is dropped before resuming may
    // destroy it.
    _wait = nullptr;
    while (_next && !_wait && MayRun())
        std::exchange(_next, {}).resume();
    if (_routine._handle.done()) {
        // Taking the result rethrows what the routine threw, and Poll reports it.
        Stop();
        _routine.await_resume();
    }
}

void detail::ContinueWith(std::coroutine_handle<> next) noexcept {
    currentFiber->_next = next;
}

bool Wait::await_suspend(std::coroutine_handle<> waiter) {
    Fiber& fiber = Fiber::Current();
    if (!fiber.MayRun())
        return true;
    Begin();
    // Returning false goes straight on without suspending. A wait that is over still suspends if
    // asking it stopped the fiber.
    if (IsOver())
        return !fiber.MayRun();
    fiber._wait = this;
    fiber._next = waiter;
    return true;
}

} // namespace engine
