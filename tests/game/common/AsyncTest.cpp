/*
 * Checks that guarded steps, delayed calls and replaying streams stop or go on as they should once
 * something fails, is destroyed or is cleared. The engine fixture advances frames by hand, so time
 * passes only where RunFrames is called.
 */
#include "engine/async/Future.h"
#include "game/common/async/AsyncUtils.h"
#include "game/common/async/CoroutineHelper.h"
#include "game/common/async/ReplaySubjectClearable.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using AsyncTest = support::EngineTest;

// The count rises when the body runs, before the first wait, so it tells a step that was started
// from one that was skipped.
Task<int> Step(int& runs, bool fails) {
    ++runs;
    co_await NextFrame();
    if (fails)
        throw std::runtime_error("torn");
    co_return 7;
}

TEST_F(AsyncTest, AFailedStepIsLoggedAndTheStepsAfterItAreSkipped) {
    const auto source = std::make_shared<SafeRunSource>();
    int runs = 0;
    std::vector<int> results;
    // All three steps share one source. The failure of the second marks it, so the third never
    // runs its body: runs stays at 2 and its result is the default 0.
    for (const bool fails : {false, true, false}) {
        const auto step = Spawn(Process(), AsyncUtils::SafeRun(Step(runs, fails), "Deck", "Deal", source));
        RunFrames(2);
        results.push_back(step.Result());
    }
    EXPECT_THAT(results, ElementsAre(7, 0, 0));
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(Log.Lines, ElementsAre("[Deck]: Exception occured inside Deal", HasSubstr("torn")));
}

TEST_F(AsyncTest, TimedRoutinesKeepTheirTimeAndSkipAnOwnerThatIsGone) {
    Owned<Object> owner = MakeOwned<Object>();
    int calls = 0;
    // A delay of 0 calls back at once, 3 after three frames, and 4 would be due one frame after
    // the owner is gone.
    for (const int frames : {0, 3, 4})
        CoroutineHelper::StartDoAfterFrames(frames, {*owner, [&] { ++calls; }});
    EXPECT_EQ(calls, 1);
    RunFrames(3);
    EXPECT_EQ(calls, 2);
    owner.reset();
    RunFrames(2);
    EXPECT_EQ(calls, 2);

    std::vector<float> shares;
    // At 0.1 seconds a frame the shares of 0.25 are 0, 0.4 and 0.8; the next would be 1.2 and is
    // held at 1. The fifth frame adds no call.
    CoroutineHelper::StartFixedAnimation(0.25f, {Process(), [&](float share) { shares.push_back(share); }});
    RunFrames(5, 0.1);
    EXPECT_THAT(shares, ElementsAre(0, FloatEq(0.4f), FloatEq(0.8f), 1));
}

TEST_F(AsyncTest, AStreamReplaysOnlyWhatCameSinceItWasCleared) {
    ReplaySubjectClearable<int> stream;
    std::vector<int> early;
    std::vector<int> late;
    stream.OnNext(1);
    stream.Subscribe({Process(), [&](int value) { early.push_back(value); }});
    // Clearing drops the stored 1 but keeps the subscriber, so early still hears 2.
    stream.Clear();
    stream.OnNext(2);
    stream.Subscribe({Process(), [&](int value) { late.push_back(value); }});
    stream.OnCompleted();
    // A value sent after completion reaches neither list.
    stream.OnNext(3);
    EXPECT_THAT(early, ElementsAre(1, 2));
    EXPECT_THAT(late, ElementsAre(2));
}

} // namespace
} // namespace game
