/*
 * Runs tweens, sequences and an animator on simulated frames and checks where the node ends up.
 * Callbacks append letters to Notes, so one string proves which of them ran, how often and in what
 * order. The easing curves are first checked on their own, without a scene.
 */
#include "engine/base/Time.h"
#include "engine/motion/Animator.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Tweens : public support::EngineTest {
protected:
    Action Note(char letter) {
        // Process() as owner keeps the note valid when a node is destroyed, so a letter that is
        // missing was withheld by the tween.
        return {Process(), [this, letter] { Notes += letter; }};
    }

    float X() const { return Node.LocalPosition().x; }

    SceneNode& Node = Scenes::NewNode("Node");
    std::string Notes;
};

TEST(Easing, CurvesMeetTheirEndsAndKnownValues) {
    for (int ease = 0; ease <= 30; ++ease) {
        EXPECT_NEAR(Eased(Ease{ease}, 0), 0, 1e-6) << ease;
        EXPECT_NEAR(Eased(Ease{ease}, 1), 1, 1e-6) << ease;
    }
    // Some values lie above 1 or below 0: the back and elastic curves overshoot, and the result is
    // not clamped. OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    const std::tuple<Ease, float, float> known[] = {
        {Ease::OutQuad, 0.25f, 0.4375f},   {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::OutBack, 0.6f, 1.099348f},  {Ease::InOutBack, 0.25f, -0.099682f},
        {Ease::OutElastic, 0.2f, 1.125f},  {Ease::InOutElastic, 0.75f, 0.988031f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutExpo, 0.25f, 0.015625f},
    };
    for (const auto& [ease, t, value] : known)
        EXPECT_NEAR(Eased(ease, t), value, 1e-5) << static_cast<int>(ease);
    EXPECT_THROW(GetEasingFunction(Ease{31}), std::out_of_range);
}

TEST_F(Tweens, StartFromWhatTheyFindAfterTheirDelayAndFollowTheTimeScale) {
    Tween::LocalMove(Node, {10, 0}, 1).Delay(0.5f).OnComplete(Note('m'));
    Tween::After(1, Note('u')).Unscaled();
    // The node is moved after the tween was made but before its delay is over, so the move must
    // start from 2.
    Node.SetLocalPosition({2, 0});
    Time::SetScale(0.5f);
    RunSeconds(2);
    // Two seconds at half speed are one, less the delay 0.5, so the move is half done. The curve
    // gives 0.75 there: 2 + 8 * 0.75 = 8. Starting from 0 would give 7.5.
    EXPECT_NEAR(X(), 8, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(Notes, "um");
}

TEST_F(Tweens, KillStopsSilentlyAndCompleteFinishesInsideTheCall) {
    Tween::LocalMove(Node, {10, 0}, 1).OnComplete(Note('k'));
    Tween::KillPlacement(Node);
    const Tween sequence =
        Sequence(Node).Append(Tween::LocalMove(Node, {4, 0}, 1)).AppendCallback(Note('a')).OnComplete(Note('b'));
    sequence.Complete();
    // The second call finds the sequence finished and must not run the notes again.
    sequence.Complete();
    EXPECT_EQ(Notes, "ab");
    RunSeconds(2);
    EXPECT_EQ(X(), 4);
}

TEST_F(Tweens, OneMayBeCompletedFromItsOwnUpdate) {
    const Tween tween = Tween::LocalMove(Node, {10, 0}, 1).OnComplete(Note('c'));
    // The handle is captured by value, and completing through it ends the tween while its own
    // update is running.
    tween.OnUpdate({Node, [tween] { tween.Complete(); }});
    RunFrames();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(Notes, "c");
}

TEST_F(Tweens, ASequenceKeepsItsOrderThroughLongFramesLoopsAndALostTarget) {
    SceneNode& lost = Scenes::NewNode("Lost");
    // One pass lasts 0.5 seconds: the joined scale ends at 0.2, the interval at 0.3 and the
    // relative move at 0.5. The lost node's part keeps its time, but its note x never comes.
    const Tween sequence = Sequence(Node)
                               .AppendCallback(Note('a'))
                               .Append(Tween::LocalMove(Node, {4, 0}, 0.1f).OnComplete(Note('c')))
                               .Join(Tween::Scale(lost, 0, 0.2f).OnComplete(Note('x')))
                               .AppendInterval(0.1f)
                               .Append(Tween::LocalMove(Node, {2, 0}, 0.2f).Relative().Ease(Ease::Linear))
                               .InsertCallback(0.05f, Note('b'))
                               .Loops(2)
                               .OnComplete(Note('!'));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);
    lost.Destroy();
    // Frames of 0.3 seconds jump over several callbacks at once, and these must still run in the
    // order of their times. After 0.9 seconds the second pass is at 0.4, halfway through the
    // relative move: 4 + 1 = 5.
    RunFrames(3, 0.3);
    EXPECT_NEAR(X(), 5, 1e-3);
    RunFrames(1, 0.3);
    EXPECT_EQ(Notes, "abcabc!");
    EXPECT_EQ(X(), 6);
}

TEST_F(Tweens, YoyosShakesAndPunchesEndWhereTheyBegan) {
    Node.SetLocalPosition({3, 0});
    // Functions, because a tween starts once it is made and these must run one after another. Each
    // takes 0.5 seconds in all, and must end exactly at 3, not just near it.
    const std::function<Tween()> effects[] = {
        [&] {
            return Tween::LocalMove(Node, {9, 0}, 0.25f).Loops(2, LoopType::Yoyo);
        },
        [&] {
            return Sequence(Node).Append(Tween::LocalMove(Node, {9, 0}, 0.25f)).Loops(2, LoopType::Yoyo);
        },
        [&] { return Tween::ShakePosition(Node, {.Seconds = 0.5f}).Ease(Ease::InOutBack); },
        [&] { return Tween::PunchPosition(Node, {.Seconds = 0.5f}); },
    };
    for (const auto& effect : effects) {
        const Tween tween = effect();
        RunSeconds(0.2);
        EXPECT_NE(X(), 3);
        RunSeconds(0.3);
        EXPECT_EQ(X(), 3);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(Tweens, AnAnimatorFollowsTriggersFlagsAndClipEnds) {
    // The node stays inactive during the setup, so no clip plays before its transitions exist.
    Node.SetActive(false);
    auto& animator = Node.Add<Animator>();
    animator.Add("idle", 0.1f).Looping().Event(0, Note('i'));
    animator.Add("open", 0.5f).MoveX(Node, {{0, 1}, {0.5f, 7}}).Event(0.5f, Note('o'));
    animator.Add("rest", 0);
    animator.OnTrigger("idle", "go", "open").OnEnd("open", "rest").OnFlag(Animator::AnyState, "back", true, "idle");
    Node.SetActive(true);
    // The idle clip lasts 0.1 seconds, so its event at 0 fires at 0, 0.1 and 0.2.
    RunSeconds(0.25);
    animator.SetTrigger("go");
    RunSeconds(1);
    // The event of "open" lies at the very end of its clip and must fire before the animator moves
    // on to "rest".
    EXPECT_EQ(Notes, "iiio");
    EXPECT_EQ(animator.State(), "rest");
    EXPECT_EQ(X(), 7);
    animator.SetBool("back", true);
    RunFrames();
    EXPECT_TRUE(animator.IsPlaying("idle"));
}

} // namespace
} // namespace engine
