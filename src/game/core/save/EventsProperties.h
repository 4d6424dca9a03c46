#pragma once

#include <list>
#include <vector>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/board/levels/LevelId.h"
#include "game/events/EventName.h"

namespace game {

/// The pass levels whose rewards have been claimed, on each track.
struct BattlePassData {
    std::vector<int> ClaimedFreeRewards{};
    std::vector<int> ClaimedPaidRewards{};

    void Describe(JsonFields& fields);
};

/// One run of a live event.
struct EventProperty {
    game::EventName EventName{};
    /// Which run this is, from 0.
    int Iteration = 0;
    bool Finished = false;
    BattlePassData BattlePass{};

    void Describe(JsonFields& fields);
};

/// Every run of every live event.
struct EventsProperties {
    std::list<EventProperty> Events{};

    /// The event's first unfinished run, or else its next one; any other unfinished run of it is marked finished.
    EventProperty& GetActiveOrCreate(EventName type);
    /// The event's first unfinished run; null when it has none.
    EventProperty* FindActive(EventName type);
    /// The iteration of that run, or else of the run that would come next; it adds no run.
    int CurrentIteration(EventName type) const;

    void Describe(JsonFields& fields);
};

/// The saved progress of the delivery event.
struct DeliveryEventProperties {
    bool IsCollectingStickers = false;
    int CountSendPackStickers = 0;
    LevelId CurrentLevelId{};
    /// The run of the event that this progress belongs to.
    int BoundIteration = 0;

    /// Bound to no run yet.
    static DeliveryEventProperties Fresh() { return {.BoundIteration = -1}; }

    void Describe(JsonFields& fields);
};

} // namespace game
