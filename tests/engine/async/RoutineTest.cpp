/*
 * Tests how coroutines run over frames: when they start, what ends them, and how results and a
 * gate's permits are handed on. The fixture's coroutines leave texts in Notes, and RunFrames moves
 * the time on. Comparing Notes then shows the order of events, and a missing text shows a routine
 * that ended early.
 */
#include "engine/async/Future.h"
#include "engine/async/Gate.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Host : Component {};

class Routines : public support::EngineTest {
protected:
    Routine Note(std::string text, int frames) {
        co_await Frames(frames);
        Notes.push_back(text);
    }

    Routine StopFromInside() {
        // The wait has to come first: Handle is assigned only once the starting call has returned,
        // and that call runs up to the first wait.
        co_await NextFrame();
        Handle.Stop();
        Notes.push_back("runs on");
    }

    Routine Nest(Routine inner) {
        co_await inner;
        Notes.push_back("outer");
    }

    Routine WaitOften(int times, float seconds) {
        for (int i = 0; i < times; ++i)
            co_await Seconds(seconds);
    }

    Task<int> Answer(bool fail) {
        co_await NextFrame();
        if (fail)
            throw std::runtime_error("no answer");
        co_return 42;
    }

    Routine Report(Future<int> future) {
        try {
            const int answer = co_await future;
            Notes.push_back(std::to_string(answer));
        } catch (const std::exception& failure) {
            Notes.push_back(failure.what());
        }
    }

    Routine PassThrough(std::string name) {
        // The permit is a local, held until the nested Note is done, so a name's "out" comes
        // before the next name's "in".
        const auto permit = co_await Door.Enter();
        Notes.push_back(name + " in");
        co_await Note(name + " out", 2);
    }

    Host& Actor = Scenes::NewNode("Actor").Add<Host>();
    std::vector<std::string> Notes;
    RoutineHandle Handle;
    Gate Door;
};

TEST_F(Routines, RunToTheirFirstWaitInsideTheStartingCall) {
    // A wait of 0 frames does not suspend, so both routines are done before StartRoutine returns.
    EXPECT_FALSE(Actor.StartRoutine(Nest(Note("inner", 0))).IsRunning());
    EXPECT_THAT(Notes, ElementsAre("inner", "outer"));
}

TEST_F(Routines, StoppedFromInsideTakeTheirCallersWithThem) {
    Handle = Actor.StartRoutine(Nest(StopFromInside()));
    RunFrames(3);
    // Stop does not cut off the code that is running, so "runs on" is noted, but the outer routine
    // is never resumed.
    EXPECT_THAT(Notes, ElementsAre("runs on"));
}

TEST_F(Routines, EndWhenTheirHostIsHiddenOrTheirOwnerDestroyed) {
    Actor.StartRoutine(Note("hosted", 1));
    Start(Actor, Note("owned", 1));
    Start(Actor, Note("too late", 2));
    // Hiding ends the hosted routine for good, even though the node is shown again at once. The
    // owned ones go on: the first finishes in the next frame, and the second still waits when the
    // node is destroyed.
    Actor.Node().SetActive(false).SetActive(true);
    RunFrames();
    Actor.Node().Destroy();
    RunFrames(2);
    EXPECT_THAT(Notes, ElementsAre("owned"));
}

TEST_F(Routines, ShortWaitsAddUpAtAnyFrameRate) {
    // 25 waits of 0.025 make 0.625 seconds, which is five frames of 1/8. Were each wait rounded up
    // to a whole frame, they would take 25 frames, or 3.125 seconds.
    for (const double frame : {1.0 / 8, 1.0 / 30, 1.0 / 60, 1.0 / 144}) {
        const double start = Time::Now();
        for (Handle = Actor.StartRoutine(WaitOften(25, 0.025f)); Handle.IsRunning();)
            RunFrames(1, frame);
        EXPECT_GE(Time::Now() - start, 0.625 - 1e-5);
        EXPECT_LT(Time::Now() - start, 0.625 + frame - 1e-5);
    }
}

TEST_F(Routines, ShareOneTasksResultFailureOrAbandonment) {
    const Future<int> good = Spawn(Process(), Answer(false));
    for (const auto& future : {good, good, Spawn(Process(), Answer(true)), Spawn(Actor, Answer(false))})
        Start(Process(), Report(future));
    // No frame has run yet, so the task that Actor owns is still at its first wait and its future
    // is abandoned.
    Actor.Node().Destroy();
    RunFrames(2);
    // This future is already complete, so the answer is noted without another frame.
    Start(Process(), Report(good));
    EXPECT_THAT(Notes, ElementsAre("42", "42", "no answer", Abandoned().what(), "42"));
}

TEST_F(Routines, AFailureThatNobodySeesIsCounted) {
    Spawn(Process(), Answer(true));
    RunFrames(2);
    ExpectedUncaught = 1;
}

TEST_F(Routines, AGateAdmitsOneAtATimeAndSurvivesAStoppedHolder) {
    Handle = Start(Process(), PassThrough("a"));
    Start(Process(), PassThrough("b"));
    Start(Process(), PassThrough("c"));
    // The first routine holds the permit here and never notes "a out". Stopping it must release
    // the permit, or the other two would wait forever.
    Handle.Stop();
    RunFrames(10);
    EXPECT_THAT(Notes, ElementsAre("a in", "b in", "b out", "c in", "c out"));
}

} // namespace
} // namespace engine
