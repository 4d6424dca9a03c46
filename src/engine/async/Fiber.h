#pragma once

#include "engine/async/Task.h"
#include "engine/base/Ref.h"

namespace engine {

/// One started routine with everything that it awaits. The engine's own; game code holds a RoutineHandle.
class Fiber : public Object {
public:
    enum class Kind {
        Routine, ///< Ends with its owner or StopRoutines.
        Hosted,  ///< Also ends when its owner, a component, is hidden.
        Task,    ///< Ends only with its owner.
    };

    Fiber(Owner owner, Routine routine, Kind kind);

    static Ref<Fiber> Launch(Owner owner, Routine routine, Kind kind);
    static void StopAll(Owner owner, Kind kind);
    /// The frame loop's two passes: resumes, in the order they were started, the routines whose wait is over.
    static void ResumeAll(bool endOfFrame);
    /// Frees the routines that are over, which must happen before their owners are freed.
    static void Sweep();

    /// The fiber whose code is running or whose wait is being asked.
    static Fiber& Current();

    void Stop() { MarkDead(); }
    /// Goes on now if the wait is over.
    void Poll();

    /// By how many seconds the timed wait that has just ended overshot.
    double Lateness(bool unscaled) const { return unscaled == _lateUnscaled ? _lateness : 0.0; }
    void SetLateness(bool unscaled, double seconds);

private:
    friend class Wait;
    friend void detail::ContinueWith(std::coroutine_handle<>) noexcept;

    bool MayRun() const { return IsAlive() && _owner; }
    void Run();

    Owner _owner;
    Routine _routine;
    Kind _kind;
    std::coroutine_handle<> _next;
    Wait* _wait = nullptr; // Lives in the suspended coroutine's frame.
    bool _running = false;
    bool _lateUnscaled = false;
    double _lateness = 0;
};

} // namespace engine
