#pragma once

#include <optional>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/base/Signal.h"
#include "game/core/timers/Activity.h"

namespace game {

class ILoggerService;
struct CoreProperties;

/// Runs the save's timers for one game scene, and is the only writer of their list. Features use it through wraps.
class LocalActivityService : public Object {
public:
    /// Real seconds between two passes over the timers.
    static constexpr double LoopInterval = 0.1;

    /// Both must outlive the service.
    LocalActivityService(CoreProperties& save, const ILoggerService& logger);

    /// Starts the passes. The first runs at once, so what ended while the game was closed is Completed before any
    /// feature listens.
    void Initialize();
    bool Initialized() const { return _initialized; }
    /// Stops the passes.
    void Dispose() { _loop.Stop(); }

    /// In the order of scheduling. Any operation below may move the records.
    const std::vector<Activity>& List() const { return _activities; }
    bool HasAnyActive() const;
    DateTime CurrentDateTime() const { return DateTime::Now(); }
    TimeSpan GetPassedTime(const Activity& activity) const { return activity.AsPassedTime(); }

    Activity Schedule(ActivityType type, TimeSpan duration, ActivitySubject subject);

    /// These throw std::invalid_argument for an unknown id, and complete a timer that they bring to its end.
    Activity Complete(std::string activityId);
    Activity Skip(std::string activityId, TimeSpan skippedTime);
    Activity Accelerate(std::string activityId, DateTime endsAt);

    /// These let an unknown id pass. All three are done when they return.
    void Remove(std::string activityId);
    void PauseAsync(std::string activityId);
    void ResumeAsync(std::string activityId, DateTime startAt);

    /// Scheduled or resumed.
    Signal<const Activity&> BeginListener;
    /// Skipped or accelerated, before any completion that follows.
    Signal<const Activity&> AccelerateListener;
    Signal<const Activity&> CompleteListener;
    /// Empty when there was no such activity.
    Signal<const std::optional<Activity>&> RemoveListener;

private:
    Routine Loop();
    void CompleteDue();
    const Activity* Find(std::string_view activityId) const;
    const Activity& Get(const std::string& activityId) const;
    void Store(const Activity& activity);
    void LogTimeLeft(std::string_view operation, const Activity& activity) const;

    std::vector<Activity>& _activities;
    const ILoggerService& _logger;
    RoutineHandle _loop;
    bool _initialized = false;
};

} // namespace game
