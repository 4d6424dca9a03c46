#pragma once

#include "engine/base/DateTime.h"
#include "game/core/timers/ActivitySubject.h"

namespace game {

/// Every timer of the game is a TimedTasks; saves may name the others.
NAMED_ENUM(ActivityType, std::uint8_t, None, InstrumentUpgrade, WheatLikeParticleAgent, TomatoGarden, Trader, Factory,
           Chicken, BuyZone, BuildingRepair, Sheep = 10, Energy, WorkerHunger, FacilityUpgrade, Tree, Field, Restaurant,
           Gas, GenericUpgrade = 20, FacilityBoost = 25, HelperWorkerHiring = 30, Harvester = 35,
           NeighboringFarmFactory = 40, NeighboringFarmField = 45, Booster = 50, Tourney = 55, TimedTasks = 60,
           AnimalsMarket = 65, GoldenCollectables = 75);

NAMED_ENUM(ActivityState, std::int32_t, None, Active, Pause, Completed);

/// One saved timer. It runs on the wall clock, so also while the game is closed. Each operation gives a changed copy.
struct Activity {
    ActivitySubject Subject{};
    std::string Id{};
    ActivityType Type{};
    ActivityState State{};
    /// The start, end and length of the current run.
    DateTime CreatedAt{};
    DateTime EndsAt{};
    TimeSpan Duration{};
    /// The length that was first asked for.
    TimeSpan StartDuration{};
    /// The time that had run when it was paused.
    TimeSpan Passed{};

    [[nodiscard]] Activity Accelerate(DateTime endsAt) const;
    [[nodiscard]] Activity Pause(DateTime startAt) const;
    [[nodiscard]] Activity Resume(DateTime startAt) const;
    [[nodiscard]] Activity Complete() const;
    /// Makes it Active whatever it was.
    [[nodiscard]] Activity Skip(TimeSpan skippedTime) const;

    /// Negative after the clock has been set back, until the service's next pass starts it again from then.
    TimeSpan AsPassedTime() const { return DateTime::Now() - CreatedAt; }

    void Describe(JsonFields& fields);
};

} // namespace game
