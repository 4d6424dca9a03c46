/*
 * Runs saved timers against a controllable clock and checks when they complete, what a handler may
 * do meanwhile and what the save keeps. A wrapper finds its timer by subject, so a new wrapper, or
 * a second service over a reloaded copy of the save, sees the same state. Completions reach the
 * list of names through wrappers made by the fixture's helper, either while time passes or inside
 * a skipping or completing call.
 */
#include <limits>

#include "engine/base/Time.h"
#include "game/core/save/LevelIdMigrator.h"
#include "game/core/timers/LocalActivityService.h"
#include "game/core/timers/LocalVirtualTimeService.h"
#include "game/core/timers/WaitActivityWrap.h"
#include "support/PlayerStateTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using enum WaitActivityWrapState;

class ActivityTest : public support::PlayerStateTest {
protected:
    ActivityTest() { _timers.Initialize(); }

    /// A named timer that reports its completions.
    Owned<StringActivityWrap> Named(const std::string& name) {
        auto wrap = MakeOwned<StringActivityWrap>(_timers, StringTasksActivitySubject{name});
        // The name is captured by value because the handler outlives the reference parameter.
        wrap->OnComplete.Subscribe(Process(), [this, name] { _completed.push_back(name); });
        return wrap;
    }

    LocalActivityService _timers{Save, QuietLogger};
    std::vector<std::string> _completed;
};

TEST_F(ActivityTest, DueTimersCompleteInOrderEvenWhileGameTimeStandsStill) {
    Time::SetScale(0);
    const auto first = Named("first"), second = Named("second"), later = Named("later");
    first->StartActivity(2.0f);
    second->StartActivity(1.95f);
    later->StartActivity(9.0f);

    Pass(1.9);
    EXPECT_THAT(_completed, testing::IsEmpty());
    Pass(1);
    // Both fall due within the same Pass, and they report in the order they were started: second
    // was due at 1.95, before first at 2.0, yet comes after it.
    EXPECT_THAT(_completed, ElementsAre("first", "second"));
    EXPECT_EQ(first->GetCurrentState(), Completed);
    EXPECT_NEAR(later->GetRemainingSeconds().value(), 6.1f, 0.001f);
}

TEST_F(ActivityTest, AHandlerMayRemoveOrDropAnotherDueTimer) {
    auto first = Named("first"), removed = Named("removed"), dropped = Named("dropped"), last = Named("last");
    for (auto* wrap : {&first, &removed, &dropped, &last})
        (*wrap)->StartActivity(1.0f);
    // This handler runs while the service is completing due timers, and it destroys even the
    // wrapper whose signal is being raised. The service must therefore cope with timers and
    // wrappers that vanish halfway through the round.
    first->OnComplete.Subscribe(Process(), [&] {
        removed->PrepareDestroy();
        dropped.reset();
        first.reset();
    });

    Pass(2);
    EXPECT_THAT(_completed, ElementsAre("first", "last"));
    // Dropping a wrapper silences its handler but leaves the timer, which a new wrapper finds
    // completed. PrepareDestroy removes the timer itself, so that one reads as not started.
    EXPECT_EQ(Named("dropped")->GetCurrentState(), Completed);
    EXPECT_EQ(removed->GetCurrentState(), NotStarted);
    EXPECT_THROW(_timers.Complete("gone"), std::invalid_argument);
}

TEST_F(ActivityTest, ATimerThatEndedWhileClosedIsFoundCompleted) {
    // The temporary wrapper is gone after this statement, while its timer stays in the save.
    Named("offer")->StartActivity(60.0f);
    CoreProperties relaunched = Read(Written(Save).Dump());
    WallClock.Advance(60);

    LocalActivityService timers(relaunched, QuietLogger);
    timers.Initialize();
    EXPECT_EQ(StringActivityWrap(timers, {"offer"}).GetCurrentState(), Completed);
    // The kind of wrapper is part of the identity: the same text under another kind finds no
    // timer.
    EXPECT_EQ(OffersActivityWrap(timers, {"offer"}).GetCurrentState(), NotStarted);
}

TEST_F(ActivityTest, SkippingToTheEndCompletesInsideTheCall) {
    const auto wrap = Named("week");
    wrap->StartActivity(604'000.0f);
    WallClock.Advance(0.0123456);
    // Negative and NaN skips change nothing, so the elapsed time below is the 100 skipped seconds
    // plus the 0.012 that the clock advanced.
    wrap->SkipSeconds(-50);
    wrap->SkipSeconds(std::numeric_limits<float>::quiet_NaN());
    wrap->SkipSeconds(100);
    EXPECT_NEAR(wrap->GetElapsedSeconds(), 100.012f, 0.001f);

    // No time passes after this skip, so the completion it expects has to be raised before the
    // call returns. Completing the finished timer again reports once more.
    wrap->SkipSeconds(wrap->GetRemainingSeconds().value());
    EXPECT_EQ(_completed.size(), 1u);
    wrap->Complete();
    EXPECT_EQ(_completed.size(), 2u);

    wrap->Replay();
    WallClock.ShiftWallClock(-1000);
    // The waiting info measures against the wall clock: 604,000 seconds of length plus the 1,000
    // it was set back.
    EXPECT_EQ(wrap->GetWaitingInfo()->SecondsToGo, 605'000);
    wrap->Complete();
    EXPECT_EQ(_completed.size(), 3u);
    EXPECT_EQ(Save.Activities.size(), 1u);
}

TEST_F(ActivityTest, ATimerFromBeforeTheClockWasSetBackHasNoMoreThanItsLengthToGo) {
    constexpr double Months = 92 * 24 * 3600.0;
    const auto running = Named("running");
    running->StartActivity(5.0f);
    Named("relaunched")->StartActivity(5.0f);
    Pass(1);
    CoreProperties relaunched = Read(Written(Save).Dump());
    WallClock.ShiftWallClock(-Months);

    LocalActivityService timers(relaunched, QuietLogger);
    timers.Initialize();
    // Four seconds were left at the save, but against the earlier clock the end lies months away.
    // The remaining time is cut to the full length of 5, not restored to 4.
    EXPECT_NEAR(StringActivityWrap(timers, {"relaunched"}).GetRemainingSeconds().value(), 5, 0.001);
    Pass(0.2);
    // The running service applies the same cap while time passes, not at the moment of the shift;
    // otherwise 4.8 would be left after 0.2 seconds.
    EXPECT_NEAR(running->GetRemainingSeconds().value(), 4.9, 0.001);
    Pass(5);
    EXPECT_THAT(_completed, ElementsAre("running"));
    EXPECT_EQ(StringActivityWrap(timers, {"relaunched"}).GetCurrentState(), Completed);
}

TEST_F(ActivityTest, WildDurationsSaturateAndStillSave) {
    const auto wrap = Named("wild");
    // Infinity must become a finite, very distant end, since JSON has no number for it. NaN and
    // negative durations are over at the first chance.
    const std::pair<float, WaitActivityWrapState> cases[] = {{std::numeric_limits<float>::infinity(), InProgress},
                                                             {std::numeric_limits<float>::quiet_NaN(), Completed},
                                                             {-1e30f, Completed}};
    for (const auto& [seconds, state] : cases) {
        wrap->StartActivity(seconds);
        Pass(0.2);
        EXPECT_EQ(wrap->GetCurrentState(), state);
        EXPECT_EQ(Read(Written(Save).Dump()).Activities.size(), 1u);
    }
}

TEST_F(ActivityTest, APausedTimerKeepsItsTimeAndCanBeReplaced) {
    const auto wrap = Named("boost");
    const std::string id = wrap->StartActivity(10.0f).Id;
    Pass(4);
    _timers.PauseAsync(id);
    Pass(20);
    // A paused timer reads as not started, and the 20 seconds spent paused do not count: 10 - 4
    // leaves 6 after resuming.
    EXPECT_EQ(wrap->GetCurrentState(), NotStarted);

    _timers.ResumeAsync(id, DateTime::Now());
    EXPECT_FLOAT_EQ(wrap->GetRemainingSeconds().value(), 6);
    _timers.Accelerate(id, DateTime::Now() + TimeSpan::FromSeconds(2));
    EXPECT_FLOAT_EQ(wrap->GetRemainingSeconds().value(), 2);

    _timers.PauseAsync(id);
    // Starting over a paused timer has to replace its record; a second one under the same subject
    // would make the lookup ambiguous.
    wrap->StartActivity(5.0f);
    EXPECT_EQ(Save.Activities.size(), 1u);
    EXPECT_EQ(wrap->GetCurrentState(), InProgress);
}

TEST_F(ActivityTest, ReloadsOfUnknownLevelsGoAtTheFirstLookup) {
    for (const LevelId level : {LevelIdMigrator::UnknownLevel, LevelIdMigrator::UnknownLevel, LevelId::Zoo})
        _timers.Schedule(ActivityType::TimedTasks, TimeSpan::FromHours(1),
                         TimedCartReloadTasksActivitySubject{{level}});

    // The subjects scheduled above leave out the second value, which matches a lookup with 0 but
    // not with 1. Of the three records, the two for unknown levels are gone afterwards.
    EXPECT_EQ(TimedCartReloadsActivityWrap(_timers, {{LevelId::Zoo, 0}}).GetCurrentState(), InProgress);
    EXPECT_EQ(TimedCartReloadsActivityWrap(_timers, {{LevelId::Zoo, 1}}).GetCurrentState(), NotStarted);
    EXPECT_EQ(Save.Activities.size(), 1u);
}

TEST_F(ActivityTest, TheWeekEndsOnTheNextMonday) {
    const LocalVirtualTimeService calendar;
    // Both moments are in the same week: Monday at midnight already belongs to the new week, and
    // Sunday at 23:59 still to the old one.
    for (const char* now : {"2026-01-05T00:00:00+01:00", "2026-01-11T23:59:00+01:00"}) {
        WallClock.SetWallClockAndZone(now);
        EXPECT_EQ(calendar.WeekEnd().ToString(), "2026-01-12T00:00:00+01:00");
    }
    // The clock still stands at Sunday 11 January, +01:00. In that zone 23:30 UTC on the 9th is
    // 00:30 on the 10th, which is the day before; compared in UTC it would be two days off.
    EXPECT_TRUE(calendar.PreviousDay(DateTime::Parse("2026-01-09T23:30:00Z").value()));
}

} // namespace
} // namespace game
