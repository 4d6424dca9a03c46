/*
 * Drives resource producers through a save, a clock and a focus signal, and checks how many units
 * they pay and how much of the current cycle is left. A session stands for one running scene;
 * relaunching destroys it, sends the save through its JSON text, shifts the clock and builds a new
 * session, which must catch up from the saved timer. Production starts when a resource is changed
 * below its capacity and stops at capacity, where no timer stays in the save.
 */
#include "game/core/resources/EnergyProducer.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/resources/WaterProducer.h"
#include "game/core/timers/LocalActivityService.h"
#include "support/PlayerStateTest.h"

namespace game {
namespace {

using enum ItemResourceType;

constexpr CollectableInitiatorId Cheat = CollectableInitiatorType::Cheats;
constexpr float Recharge = 120;

/// What a game scene builds over the save.
struct Session {
    Session(CoreProperties& save, const Params& params, const ILoggerService& logger) : Timers(save, logger) {
        Timers.Initialize();
        Resources.Init(save, params);
        // The producer is built last, once the timers are initialized and the resources loaded,
        // because it works on both. Being the last member it is also destroyed first, while the
        // objects it was given still exist.
        Refill.emplace(Resources, Timer, OnFocusReturned, CollectableInitiatorType::EnergyProducer, Energy);
    }

    LocalActivityService Timers;
    ItemResourceManager Resources;
    Signal<float> OnFocusReturned;
    TimedTasksActivityWrap Timer{Timers, {TimerType::Energy}};
    std::optional<EnergyProducer> Refill;
};

/// Yields up to three units of ten seconds each, but starts only while it is watered.
struct Plant final : Producer {
    Plant(WaitActivityWrap& timer, Signal<float>& onFocusReturned) : Producer(timer, onFocusReturned) {}

    using Producer::TryStartProductionInternal;
    bool AllowSkip() const override { return true; }
    bool CanProduce() const override { return true; }
    bool CanStartProduction() const override { return IsWatered; }
    // The count is what is still to be made, so after one unit it is 2 and after three it is 0,
    // which ends production.
    Cycles GetCycles() const override { return {3 - Yield, {10}}; }
    void Produce(std::optional<CycleParameters>, ProductionType) override { ++Yield; }

    bool IsWatered = false;
    int Yield = 0;
};

class ProducerTest : public support::PlayerStateTest {
protected:
    void Launch(int energy) {
        _session.reset();
        Save = CoreProperties(Config);
        Save.EnergyCount = energy;
        Relaunch(0);
    }

    void Relaunch(double secondsClosed) {
        // The old session goes before the save it works on is replaced.
        _session.reset();
        Save = Read(Written(Save).Dump());
        WallClock.ShiftWallClock(secondsClosed);
        _session.emplace(Save, Config, QuietLogger);
    }

    void ExpectEnergy(int count, float secondsToGo) {
        EXPECT_EQ(Save.EnergyCount, count);
        EXPECT_EQ(_session->Resources[Energy].VisualCount(), count);
        EXPECT_NEAR(_session->Refill->RemainingCycleTime(), secondsToGo, 0.25f);
        // A running refill keeps one record in the save and a full one keeps none, so a leftover
        // timer fails here.
        EXPECT_EQ(Save.Activities.size(), secondsToGo > 0 ? 1u : 0u);
    }

    std::optional<Session> _session;
};

TEST_F(ProducerTest, EnergyRefillsFromTheMomentItIsBelowCapacity) {
    Launch(150);
    _session->Resources[Energy].AddTotalAmount(-50, Cheat);
    ExpectEnergy(100, 0);
    _session->Resources[Energy].AddTotalAmount(-2, Cheat);
    ExpectEnergy(98, Recharge);
    EXPECT_EQ(_session->Refill->GetProducableCount(Recharge - 1), 0);
    // Nine cycles would fit into that time, but only two units are missing from the capacity of
    // 100.
    EXPECT_EQ(_session->Refill->GetProducableCount(9 * Recharge), 2);
    EXPECT_FLOAT_EQ(_session->Refill->TotalProductionTime(), 2 * Recharge);

    Pass(Recharge + 20);
    // The 20 seconds past the end of the first cycle count towards the next, so 100 remain.
    ExpectEnergy(99, Recharge - 20);
    Pass(Recharge);
    ExpectEnergy(100, 0);

    _session->Resources[Energy].AddTotalAmount(-1, Cheat);
    _session->Resources[Energy].AddTotalAmount(5, Cheat);
    // Going above capacity by other means must also cancel the refill that the loss of one unit
    // started.
    ExpectEnergy(104, 0);
}

TEST_F(ProducerTest, ARelaunchCatchesUp) {
    const struct {
        int Start;
        double SecondsClosed;
        int Count;
        float SecondsToGo;
    } cases[] = {
        {10, 30, 10, 90}, {10, 2.5 * Recharge, 12, 60}, {10, Recharge, 11, Recharge}, {98, 4 * Recharge, 100, 0},
        {0, 1e9, 100, 0}, {10, -3600, 10, Recharge},
    };
    // For example, 300 seconds closed are two cycles of 120 plus 60, so 10 becomes 12 with 60 to
    // go. Long absences stop at capacity, and a clock set back an hour leaves one full cycle, not
    // more.
    for (const auto& [start, secondsClosed, count, secondsToGo] : cases) {
        SCOPED_TRACE(secondsClosed);
        Launch(start);
        Relaunch(secondsClosed);
        ExpectEnergy(count, secondsToGo);
    }
}

TEST_F(ProducerTest, ATimerFromAnEarlierSceneStillPays) {
    Launch(10);
    // One second is left on the saved timer, so it ends in a session that did not start it.
    Relaunch(Recharge - 1);
    Pass(2);
    ExpectEnergy(11, Recharge - 1);
}

TEST_F(ProducerTest, AFinishedTimerAboveALoweredCapacityPaysNothing) {
    Launch(60);
    Config.ItemResourcesSetup.EnergyCapacity = 50;
    // The timer ran out while closed, but 60 is already above the new capacity of 50, so it pays
    // nothing and its record is removed.
    Relaunch(10 * Recharge);
    ExpectEnergy(60, 0);
}

TEST_F(ProducerTest, APauseIsSkippedOnTopOfTheRunningTimer) {
    const auto pause = [&](float seconds) {
        WallClock.Advance(seconds);
        _session->OnFocusReturned.Raise(seconds);
    };
    Launch(10);
    pause(10);
    // The clock and the signal each take 10 seconds off the 120, leaving 100.
    ExpectEnergy(10, 100);
    pause(-500);
    ExpectEnergy(10, 100);
    pause(300);
    // The clock ends the unit that had 100 seconds left, and the signal's 300 seconds then give
    // two more units and 60 seconds of a third. The 200 seconds by which the clock overran that
    // unit are not added.
    ExpectEnergy(13, 60);
    pause(1e6);
    ExpectEnergy(100, 0);
}

TEST_F(ProducerTest, AnEndlessRefillThatTakesNoTimeDoesNotFreezeTheGame) {
    Config.ItemResourcesSetup.EnergyCapacity = std::numeric_limits<int>::max();
    Config.ItemResourcesSetup.EnergyRechargeTime = 0;
    Launch(10);
    _session->OnFocusReturned.Raise(5);
    // With cycles of zero length the catch-up could go on for two billion units in one call. Some
    // units paid while production still runs shows that a single call ends early.
    EXPECT_GT(Save.EnergyCount, 10);
    EXPECT_TRUE(_session->Refill->Producing());
}

TEST_F(ProducerTest, ADisposedProducerHearsNothingAndLeavesItsTimer) {
    Launch(10);
    _session->Refill->Dispose();
    _session->OnFocusReturned.Raise(1000);
    Pass(Recharge + 1);
    _session->Resources[Energy].AddTotalAmount(-1, Cheat);

    EXPECT_EQ(Save.EnergyCount, 9);
    // The timer runs out as usual, but nobody collects it: the count is 10 less the one taken, and
    // the completed timer stays.
    EXPECT_EQ(_session->Timer.GetCurrentState(), WaitActivityWrapState::Completed);
}

TEST_F(ProducerTest, WaterCapacityFollowsTheFarmLevel) {
    Launch(100);
    ItemResourceManager& resources = _session->Resources;
    TimedTasksActivityWrap timer(_session->Timers, {TimerType::Water});
    WaterProducer water(resources, timer, _session->OnFocusReturned, Cheat, Config.FarmSetup.WaterSetup,
                        [&](int hard) { return hard * resources[FarmLevel].ActualCount() - 10; });
    EXPECT_EQ(water.Capacity(), 15);

    resources[FarmLevel].AddTotalAmount(1, Cheat);
    EXPECT_EQ(water.Capacity(), 40);
    EXPECT_FALSE(water.Producing());

    // A higher level alone does not start production; a change of the water count does, even a
    // change by zero.
    resources[Water].AddTotalAmount(0, Cheat);
    EXPECT_FLOAT_EQ(water.RemainingCycleTime(), 180);
    water.SkipAll();
    EXPECT_EQ(resources[Water].ActualCount(), 40);
    EXPECT_FALSE(water.Producing());
}

TEST_F(ProducerTest, SkipsNeitherGiveAFreeUnitNorStallProduction) {
    Launch(100);
    FieldPlantActivityWrap timer(_session->Timers, {0});
    Plant plant(timer, _session->OnFocusReturned);
    // Returning focus with no timer running must not count as a finished cycle.
    _session->OnFocusReturned.Raise(0.5f);
    EXPECT_EQ(plant.Yield, 0);

    plant.IsWatered = true;
    plant.TryStartProductionInternal();
    plant.SkipOne();
    EXPECT_EQ(plant.Yield, 1);
    // The skip pays one unit and the next cycle starts at its full length.
    EXPECT_FLOAT_EQ(plant.RemainingCycleTime(), 10);
}

} // namespace
} // namespace game
