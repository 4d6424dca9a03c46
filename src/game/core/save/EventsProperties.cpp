/*
 * Describes the event records to the JSON mapping and finds the current run of an event. The runs
 * of all events share one list in order of creation, so each lookup filters by event, and the last
 * matching run decides the next iteration.
 */
#include "game/core/save/EventsProperties.h"

#include "engine/base/Numeric.h"
#include "engine/json/JsonMapping.h"

namespace game {

void BattlePassData::Describe(JsonFields& fields) {
    fields("claimedFreeRewards", ClaimedFreeRewards);
    fields("claimedPaidRewards", ClaimedPaidRewards);
}

void EventProperty::Describe(JsonFields& fields) {
    fields("eventName", EventName);
    fields("iteration", Iteration);
    fields("finished", Finished);
    fields("battlePass", BattlePass);
}

EventProperty& EventsProperties::GetActiveOrCreate(EventName type) {
    EventProperty* active = nullptr;
    int nextIteration = 0;
    for (EventProperty& run : Events) {
        if (run.EventName != type)
            continue;
        // Follows the last matching run and stops at the largest int instead of overflowing.
        nextIteration = SaturatingAdd(run.Iteration, 1);
        if (active)
            run.Finished = true;
        else if (!run.Finished)
            active = &run;
    }
    // With runs 0 and 1 both finished, this adds run 2; with no run at all, run 0. The list keeps
    // references to the other runs valid.
    return active ? *active : Events.emplace_back(EventProperty{type, nextIteration});
}

EventProperty* EventsProperties::FindActive(EventName type) {
    const auto found = std::ranges::find_if(
        Events, [type](const EventProperty& run) { return run.EventName == type && !run.Finished; });
    return found == Events.end() ? nullptr : &*found;
}

int EventsProperties::CurrentIteration(EventName type) const {
    int next = 0;
    for (const EventProperty& run : Events) {
        if (run.EventName != type)
            continue;
        // Returns early, so next counts only when every run of the event is finished.
        if (!run.Finished)
            return run.Iteration;
        next = SaturatingAdd(run.Iteration, 1);
    }
    return next;
}

void EventsProperties::Describe(JsonFields& fields) {
    fields("events", Events);
}

void DeliveryEventProperties::Describe(JsonFields& fields) {
    fields("isCollectingStickers", IsCollectingStickers);
    fields("countSendPackStickers", CountSendPackStickers);
    fields("currentLevelId", CurrentLevelId);
    fields("boundIteration", BoundIteration);
}

} // namespace game
