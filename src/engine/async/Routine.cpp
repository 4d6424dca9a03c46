#include "engine/async/Routine.h"

#include "engine/async/Fiber.h"
#include "engine/base/Time.h"

namespace engine {

void RoutineHandle::Stop() const {
    if (_fiber)
        _fiber->Stop();
}

RoutineHandle Start(Owner owner, Routine routine) {
    return RoutineHandle(Fiber::Launch(owner, std::move(routine), Fiber::Kind::Routine));
}

void StopRoutines(Owner owner) {
    Fiber::StopAll(owner, Fiber::Kind::Routine);
    Fiber::StopAll(owner, Fiber::Kind::Hosted);
}

void Frames::Begin() {
    _frame = Time::Frame() + _count;
}

bool Frames::IsOver() {
    return Time::Frame() >= _frame;
}

void Seconds::Begin() {
    const double now = _unscaled ? Time::UnscaledNow() : Time::Now();
    if (_seconds > 0) {
        // Bounds how often a routine with an absurdly short wait can run in one frame.
        constexpr double Shortest = 1e-3;
        _due = now - Fiber::Current().Lateness(_unscaled) + std::max(_seconds, Shortest);
    } else {
        _due = now;
        _firstFrame = Time::Frame() + 1;
    }
}

bool Seconds::IsOver() {
    // Durations are floats and frame times sums of doubles; without slack a wait could miss its frame by a hair.
    constexpr double Slack = 1e-6;
    const double late = (_unscaled ? Time::UnscaledNow() : Time::Now()) - _due;
    if (late < -Slack || Time::Frame() < _firstFrame)
        return false;
    Fiber::Current().SetLateness(_unscaled, _seconds > 0 ? late : 0.0);
    return true;
}

} // namespace engine
