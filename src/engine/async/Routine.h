#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/base/Ref.h"

namespace engine {

class Fiber;

/// A started routine. It may be empty or over; stopping it then does nothing. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Fiber> fiber) : _fiber(fiber) {}

    bool IsRunning() const { return static_cast<bool>(_fiber); }

    /// Ends it with all that it is awaiting. A routine that stops itself runs on to its next `co_await`.
    void Stop() const;

private:
    Ref<Fiber> _fiber;
};

/// Runs `routine` to its first wait now, and on from there frame by frame for as long as `owner` lives.
/// Component::StartRoutine also ends it when the component's node is hidden. What it throws is reported as uncaught.
RoutineHandle Start(Owner owner, Routine routine);

/// Ends every routine that `owner` started with Start or StartRoutine.
void StopRoutines(Owner owner);

/// Waits for a number of frames; none is no wait.
class Frames final : public Wait {
public:
    explicit Frames(int count) : _count(count) {}

    void Begin() override;
    bool IsOver() override;

private:
    int _count;
    std::int64_t _frame = 0;
};

inline Frames NextFrame() {
    return Frames(1);
}

/// Waits in game time. A wait that follows another counts from the moment that one was due, so a run of short waits
/// takes the same time at any frame rate. A wait of no time lasts one frame.
class Seconds final : public Wait {
public:
    explicit Seconds(double seconds, bool unscaled = false) : _seconds(seconds), _unscaled(unscaled) {}

    void Begin() override;
    bool IsOver() override;

private:
    double _seconds;
    bool _unscaled;
    double _due = 0;
    std::int64_t _firstFrame = 0;
};

/// Waits regardless of the time scale.
inline Seconds RealSeconds(double seconds) {
    return Seconds(seconds, true);
}

/// Waits until the frame is drawn.
class EndOfFrame final : public Wait {
public:
    bool IsOver() override { return std::exchange(_asked, true); }
    bool EndsWithFrame() const override { return true; }

private:
    bool _asked = false;
};

/// Waits until a condition holds. Let it capture only `this`, references and handles.
template <class Condition>
class Until final : public Wait {
public:
    explicit Until(Condition condition) : _condition(std::move(condition)) {}

    bool IsOver() override { return static_cast<bool>(_condition()); }

private:
    Condition _condition;
};

inline auto operator co_await(RoutineHandle routine) {
    return Until([routine] { return !routine.IsRunning(); });
}

} // namespace engine
