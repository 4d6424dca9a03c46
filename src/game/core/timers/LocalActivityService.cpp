/*
 * Runs the timers that are stored in the save and announces what happens to them. A loop looks for
 * timers that have reached their end and completes them, while the public operations change single
 * timers on request. An operation typically finds the record, makes a changed copy, stores it and
 * then raises a signal with that copy. Handlers may call back into the service and change the
 * list, so pointers and references into it must not be used after a signal.
 */
#include "game/core/timers/LocalActivityService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Guid.h"
#include "game/core/logging/LoggerService.h"
#include "game/core/save/CoreProperties.h"

namespace game {
namespace {

// A paused timer keeps its old EndsAt, so the state has to be checked as well, or it would
// complete during the pause.
bool IsDue(const Activity& activity, DateTime now) {
    return activity.State == ActivityState::Active && activity.EndsAt <= now;
}

} // namespace

LocalActivityService::LocalActivityService(CoreProperties& save, const ILoggerService& logger)
    : _activities(save.Activities), _logger(logger) {}

void LocalActivityService::Initialize() {
    _logger.Info(fmt::format("[Activity]: Initializing... {} activities.", _activities.size()));
    for (const Activity& activity : _activities)
        _logger.Info(fmt::format("[Activity]: {}:{}({})", activity.Type, activity.State, activity.Id));
    _initialized = true;
    _logger.Info("[Activity]: Initialized successfully");
    // Stopping the earlier loop first means that a second Initialize does not leave two loops
    // running.
    _loop.Stop();
    _loop = Start(*this, Loop());
}

Routine LocalActivityService::Loop() {
    for (;;) {
        CompleteDue();
        co_await RealSeconds(LoopInterval);
    }
}

void LocalActivityService::CompleteDue() {
    const DateTime now = CurrentDateTime();
    // Completing raises signals whose handlers may add or remove timers, which would break the
    // iteration over the list. So the ids are gathered first and completed afterwards.
    std::vector<std::string> dueIds;
    for (Activity& activity : _activities) {
        // A timer started before the clock was set back would have more than its whole length to go, and a five-second
        // reload could lock a card for months: it starts again from now instead.
        if (activity.State == ActivityState::Active && activity.CreatedAt > now)
            activity = activity.Skip(activity.CreatedAt - now);
        if (IsDue(activity, now))
            dueIds.push_back(activity.Id);
    }
    for (const std::string& id : dueIds) {
        // The handler of an earlier completion may have removed it.
        if (Find(id))
            Complete(id);
    }
}

bool LocalActivityService::HasAnyActive() const {
    return std::ranges::count(_activities, ActivityState::Active, &Activity::State) > 0;
}

Activity LocalActivityService::Schedule(ActivityType type, TimeSpan duration, ActivitySubject subject) {
    Activity activity{.Subject = std::move(subject),
                      .Type = type,
                      .State = ActivityState::Active,
                      .CreatedAt = CurrentDateTime(),
                      .Duration = duration,
                      .StartDuration = duration};
    // Built on the stored CreatedAt, not on a second look at the clock, so that the two ends lie
    // exactly one Duration apart.
    activity.EndsAt = activity.CreatedAt + duration;
    // A launch with the same seed as an earlier one draws ids that the save already holds.
    do
        activity.Id = Guid::NewGuid().ToString();
    while (Find(activity.Id));

    _logger.Verbose(fmt::format("[Activity]: Scheduling... {}/{} for {}", activity.Id, type, duration.ToString()));
    _activities.push_back(activity);
    BeginListener.Raise(activity);
    return activity;
}

// The id is taken by value, so it stays valid even if the caller passed the Id of a record that a
// handler then removes.
Activity LocalActivityService::Complete(std::string activityId) {
    const Activity& stored = Get(activityId);
    // A second call returns here without raising the signal again, so listeners do not handle the
    // same completion twice.
    if (stored.State == ActivityState::Completed)
        return stored;

    Activity completed = stored.Complete();
    if (_logger.IsVerbose())
        _logger.Info(fmt::format("[Activity]: Completing... {}/{}", completed.Id, completed.Type));
    // Stored before the signal, so a handler that looks at the list finds the timer Completed, and
    // one that calls Complete again gets the early return.
    Store(completed);
    CompleteListener.Raise(completed);
    return completed;
}

Activity LocalActivityService::Skip(std::string activityId, TimeSpan skippedTime) {
    Activity skipped = Get(activityId).Skip(skippedTime);
    Store(skipped);
    AccelerateListener.Raise(skipped);
    // The skip may have moved the end to now or earlier; completing here spares the caller the
    // wait for the next pass.
    return IsDue(skipped, CurrentDateTime()) ? Complete(activityId) : skipped;
}

Activity LocalActivityService::Accelerate(std::string activityId, DateTime endsAt) {
    // An end that is not in the future goes straight to Complete, so CompleteListener is raised
    // and AccelerateListener is not.
    if (endsAt <= CurrentDateTime())
        return Complete(activityId);

    Activity accelerated = Get(activityId).Accelerate(endsAt);
    Store(accelerated);
    AccelerateListener.Raise(accelerated);
    return accelerated;
}

void LocalActivityService::Remove(std::string activityId) {
    const Activity* stored = Find(activityId);
    // Copied before the erase, which makes the pointer invalid; listeners still get the whole
    // record.
    const std::optional<Activity> removed = stored ? std::optional(*stored) : std::nullopt;
    _logger.Verbose("[Activity]: Remove if exists... " + activityId);
    std::erase_if(_activities, [&](const Activity& activity) { return activity.Id == activityId; });
    RemoveListener.Raise(removed);
}

void LocalActivityService::PauseAsync(std::string activityId) {
    const Activity* stored = Find(activityId);
    // A timer already past its end is not paused, so the next pass can still complete it.
    if (!stored || stored->State == ActivityState::Pause || stored->State == ActivityState::Completed ||
        stored->EndsAt < CurrentDateTime())
        return;

    const Activity paused = stored->Pause(CurrentDateTime());
    LogTimeLeft("Pause", paused);
    Store(paused);
}

void LocalActivityService::ResumeAsync(std::string activityId, DateTime startAt) {
    const Activity* stored = Find(activityId);
    // Other states are left alone, since Resume shortens Duration by Passed, which belongs to a
    // pause.
    if (!stored || stored->State != ActivityState::Pause)
        return;

    const Activity resumed = stored->Resume(startAt);
    LogTimeLeft("Resume", resumed);
    Store(resumed);
    // To listeners, a resumed timer begins like a new one, but with the same id and the shorter
    // Duration.
    BeginListener.Raise(resumed);
}

// The pointer is good until the list next changes; null means that no timer has this id.
const Activity* LocalActivityService::Find(std::string_view activityId) const {
    const auto found = std::ranges::find(_activities, activityId, &Activity::Id);
    return found == _activities.end() ? nullptr : &*found;
}

const Activity& LocalActivityService::Get(const std::string& activityId) const {
    const Activity* found = Find(activityId);
    if (!found)
        throw std::invalid_argument("[Activity]: Not found... " + activityId);
    return *found;
}

void LocalActivityService::Store(const Activity& activity) {
    // Replaces the record in its place, which keeps the order of scheduling. An unknown id changes
    // nothing. The callers pass their own copies, not a reference into the list.
    std::ranges::replace(_activities, activity.Id, activity, &Activity::Id);
}

void LocalActivityService::LogTimeLeft(std::string_view operation, const Activity& activity) const {
    // Pausing a 60 s timer after 20 s logs 40 s left; resuming it from now logs 40 s again, as
    // Duration is then 40 and the new run has just begun.
    const TimeSpan left = activity.Duration - activity.AsPassedTime();
    _logger.Info(
        fmt::format("[Activity]: {}... {}/{} left {}", operation, activity.Id, activity.Type, left.ToString()));
}

} // namespace game
