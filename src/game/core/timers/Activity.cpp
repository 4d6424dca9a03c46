/*
 * Works out the next state of a timer as a copy, which has no effect until the caller stores it.
 * CreatedAt, EndsAt and Duration describe the current run, while StartDuration is left alone by
 * every operation here.
 */
#include "game/core/timers/Activity.h"

#include "engine/json/JsonMapping.h"

namespace game {

Activity Activity::Accelerate(DateTime endsAt) const {
    Activity changed = *this;
    changed.EndsAt = endsAt;
    changed.Duration = endsAt - CreatedAt;
    return changed;
}

Activity Activity::Pause(DateTime startAt) const {
    Activity changed = *this;
    changed.State = ActivityState::Pause;
    changed.Passed = startAt - CreatedAt;
    return changed;
}

Activity Activity::Resume(DateTime startAt) const {
    Activity changed = *this;
    changed.State = ActivityState::Active;
    changed.CreatedAt = startAt;
    // A run of 60 s paused after 20 s has Passed 20, so the new run lasts 40 s and ends 40 s after
    // startAt.
    changed.Duration = Duration - Passed;
    changed.EndsAt = startAt + changed.Duration;
    return changed;
}

Activity Activity::Complete() const {
    Activity changed = *this;
    changed.State = ActivityState::Completed;
    return changed;
}

Activity Activity::Skip(TimeSpan skippedTime) const {
    Activity changed = *this;
    changed.State = ActivityState::Active;
    // Both ends move back together, so Duration still fits, and a later Pause counts the skipped
    // time as passed.
    changed.CreatedAt = CreatedAt - skippedTime;
    changed.EndsAt = EndsAt - skippedTime;
    return changed;
}

void Activity::Describe(JsonFields& fields) {
    fields.OneOf("subject", Subject);
    fields.Required("id", Id);
    fields("type", Type);
    fields("state", State);
    fields("createdAt", CreatedAt);
    fields("endsAt", EndsAt);
    fields("duration", Duration);
    fields("startDuration", StartDuration);
    fields("passed", Passed);
}

} // namespace game
