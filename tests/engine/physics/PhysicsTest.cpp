/*
 * Runs the physics world through simulated frames and checks where bodies come to rest, what
 * queries find and which contact events arrive. Bodies sit on a node and most of their colliders
 * on a child, so the tests also cover a shape finding its body further up. Queries are often made
 * right after a change, with no frame between, and must already see it.
 */
#include "engine/physics/Physics.h"

#include "bench/Pile.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public support::EngineTest {
protected:
    static Rigidbody& Ball(Vec2 position) {
        SceneNode& node = Scenes::NewNode("Ball").SetPosition(position);
        node.AddChild("Visual").Add<CircleCollider>(0.5f);
        return node.Add<Rigidbody>();
    }

    // The box is 1 high and centred at -0.5, so its top lies at 0 and a ball of radius 0.5 rests
    // at height 0.5.
    static Collider& Floor() { return Scenes::NewNode("Floor").SetPosition({0, -0.5f}).Add<BoxCollider>(Vec2(40, 1)); }

    static float HeightOf(const Component& component) { return component.Node().Position().y; }
};

TEST_F(PhysicsTest, APileSettlesInsideItsWellAndSleeps) {
    Physics::SetGravity({0, bench::Pile::Gravity});
    for (const Rect& wall : bench::Pile::Walls)
        Scenes::NewNode("Wall").Add<BoxCollider>(wall.Size(), wall.Center());
    for (const auto& body : bench::Pile::Bodies()) {
        // Raised by 10, the items fall into the well instead of starting at rest in it.
        SceneNode& node = Scenes::NewNode("Item").SetPosition(body.Position + Vec2(0, 10));
        node.Add<Rigidbody>().SetAngularVelocity(body.Spin);
        node.AddChild("Visual").Add<PolygonCollider>(body.Outline);
    }
    RunSeconds(10);

    for (const Ref<Rigidbody>& body : Scenes::FindAll<Rigidbody>()) {
        EXPECT_FALSE(body->IsAwake());
        EXPECT_TRUE(Rect({-5.5f, 0.5f}, {5.5f, 12}).Contains(body->Node().Position()));
        // The circle finds the item itself and nothing else, so no other shape has sunk into its
        // middle.
        EXPECT_EQ(Physics::OverlapCircle(body->Node().Position(), 0.5f).size(), 1u);
    }
}

TEST_F(PhysicsTest, BodiesMoveEvenlyBetweenStepsAndNotWhileTimeStandsStill) {
    Rigidbody& ball = Ball({}).SetGravityScale(0).SetMass(2);
    // An impulse of 12 on a mass of 2 gives a speed of 6, which is 0.1 for each frame of a
    // sixtieth of a second.
    ball.AddImpulse({12, 0});
    RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ball.Node().Position().x;
        // Changing the scale writes to the node in every frame, and this must not disturb the
        // movement smoothed between steps.
        ball.Node().SetLocalScale(1 + frame * 0.01f);
        RunFrames();
        EXPECT_NEAR(ball.Node().Position().x - before, 0.1f, 1e-4f);
    }

    Time::SetScale(0);
    // While time stands still, a position set by hand must hold and not be drawn back to where the
    // body was.
    ball.Node().SetPosition({-3, 4});
    RunFrames(5);
    EXPECT_EQ(ball.Node().Position(), Vec3(-3, 4, 0));
}

TEST_F(PhysicsTest, ABodyLeavesTheWorldWhenHiddenOrNotSimulated) {
    Floor();
    Rigidbody& lower = Ball({0, 0.5f});
    Rigidbody& upper = Ball({0, 1.5f});
    // Both ways of leaving must act alike: the lower ball vanishes from queries at once and keeps
    // its place, while the upper one falls from 1.5 to 0.5.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { lower.Node().SetActive(on); },
        [&](bool on) { lower.SetSimulated(on); },
    };
    for (const auto& turn : switches) {
        RunSeconds(2);
        ASSERT_NEAR(HeightOf(upper), 1.5f, 0.03f);
        turn(false);
        EXPECT_THAT(Physics::OverlapPoint({0, 0.5f}), IsEmpty());
        RunSeconds(1);
        EXPECT_NEAR(HeightOf(upper), 0.5f, 0.03f);
        EXPECT_NEAR(HeightOf(lower), 0.5f, 0.03f);
        // Lifts the upper ball clear before the lower one returns, so that the stack can form
        // again for the next round.
        upper.Node().SetPosition({0, 2});
        turn(true);
    }
}

TEST_F(PhysicsTest, ASleepingBodyFollowsAFloorThatMoves) {
    Collider& floor = Floor();
    Rigidbody& ball = Ball({0, 0.5f});
    // The floor has no body of its own, so moving its node must wake the sleeping ball. It first
    // drops away by 2, then rises by 0.3 into the ball, which has to be pushed up.
    for (const float top : {0.0f, -2.0f, -1.7f}) {
        floor.Node().SetPosition({0, top - 0.5f});
        RunSeconds(3);
        EXPECT_FALSE(ball.IsAwake());
        EXPECT_NEAR(HeightOf(ball), top + 0.5f, 0.03f);
    }
}

TEST_F(PhysicsTest, QueriesSeeLayersScaleAndParentsAtOnce) {
    SceneNode& holder = Scenes::NewNode("Holder").SetPosition({10, 0}).SetAngle(90).SetLocalScale(2);
    Collider& box = Scenes::NewNode("Box").SetLayer(20).Add<BoxCollider>(Vec2(2, 1));
    EXPECT_THAT(Physics::OverlapPoint({0.9f, 0}, Physics::MaskOf(20)), ElementsAre(&box));
    EXPECT_THAT(Physics::OverlapPoint({0.9f, 0}, Physics::MaskOf(4)), IsEmpty());

    holder.Add<Rigidbody>();
    // Keeping its local placement, the box takes on the holder's: doubled to 4 by 2 and turned by
    // 90 degrees, it spans 9 to 11 across and -2 to 2 upwards.
    box.Node().SetParent(holder, Keep::Local);
    EXPECT_THAT(Physics::OverlapPoint({10, 1.9f}), ElementsAre(&box));
    // The circle ends at 11.05, just past the edge at 11. Moved to 11.2 it reaches back to 10.95
    // and touches.
    EXPECT_THAT(Physics::OverlapCircle({11.3f, 0}, 0.25f), IsEmpty());
    EXPECT_THAT(Physics::OverlapCircle({11.2f, 0}, 0.25f), ElementsAre(&box));
    EXPECT_NEAR(box.ClosestPoint({15, 1}).x, 11, 1e-4f);
    EXPECT_TRUE(box.Contains({10, 1}));

    Collider& copy = Duplicate(box);
    box.SetEnabled(false);
    // The disabled original is gone from the query at once, and the copy does not share that
    // state.
    EXPECT_THAT(Physics::OverlapCircle({}, 100), ElementsAre(&copy));
}

TEST_F(PhysicsTest, LayersCanIgnoreEachOther) {
    Floor().Node().SetLayer(30);
    Rigidbody& ball = Ball({0, 1});
    Physics::SetLayersCollide(0, 30, false);
    RunSeconds(1);
    EXPECT_LT(HeightOf(ball), -1);
}

TEST_F(PhysicsTest, NonsenseShapesAndPlacesAreSurvived) {
    Floor();
    const float nan = std::nanf("");
    // Scales of nothing, almost nothing, mirrored and NaN meet coinciding points, zero mass and a
    // NaN velocity. There is nothing to expect afterwards: the test passes if the simulation gets
    // through it.
    for (const Vec3& scale : {Vec3(0), Vec3(1, 1e-4f, 1), Vec3(-1, 1, 1), Vec3(nan)}) {
        SceneNode& node = Scenes::NewNode("Odd").SetPosition({nan, 1e30f}).SetLocalScale(scale);
        node.Add<Rigidbody>().SetMass(0).SetVelocity({nan, 0});
        node.Add<BoxCollider>();
        node.Add<PolygonCollider>(std::vector<Vec2>(12, Vec2(1, 1)));
        node.Add<EdgeChainCollider>(std::vector<Vec2>(3));
    }
    RunSeconds(1);
}

// A body that has fallen beyond what the solver takes stops at its edge, while its node may lie further out. Its
// shape stays around the body, whose turning inertia would otherwise round to nothing and abort the solver.
TEST_F(PhysicsTest, AShapeStaysAroundItsBodyBeyondTheSolversReach) {
    SceneNode& node = Scenes::NewNode("Fallen").SetPosition({15, -103000}).SetAngle(30);
    // Without gravity the body does not fall on, so only its starting place puts it out of reach.
    node.Add<Rigidbody>().SetGravityScale(0);
    node.AddChild("Visual").Add<PolygonCollider>(std::vector<Vec2>{{-0.8f, -0.8f}, {0.8f, -0.8f}, {0, 0.9f}});
    RunSeconds(0.5f);
    EXPECT_EQ(Physics::OverlapCircle(node.Position(), 0.5f).size(), 1u);
}

TEST_F(PhysicsTest, AContactTellsOfTheImpactAndItsHandlerMayDestroyAnything) {
    Collider& floor = Floor();
    Rigidbody& ball = Ball({3, 2}).SetGravityScale(0).SetMass(4).SetVelocity({0, -80});
    std::optional<Contact> impact;
    int ended = 0;
    floor.OnContactBegan.Subscribe(floor, [&](const Contact& contact) {
        // Copied, because it is examined after the event, when the other body no longer exists.
        impact = contact;
        contact.OtherBody->Node().Destroy();
    });
    floor.OnContactEnded.Subscribe(floor, [&] { ++ended; });
    // Subscribed on behalf of the floor, which lives on, so the ball's destruction alone must
    // silence it.
    ball.OnContactStay.Subscribe(floor, [] { ADD_FAILURE() << "A destroyed body heard of a contact"; });
    RunSeconds(0.2);

    ASSERT_TRUE(impact);
    // This is the speed before the collision, not what the solver left of it.
    EXPECT_NEAR(impact->RelativeSpeed(), 80, 0.1f);
    EXPECT_EQ(impact->OtherMass, 4);
    ASSERT_EQ(impact->Points().size(), 1u);
    EXPECT_NEAR(glm::distance(impact->Points()[0], Vec2(3, 0)), 0, 0.03f);
    // Destroying the ball inside the handler still ends the contact for the floor, and does so
    // once.
    EXPECT_EQ(ended, 1);
}

TEST_F(PhysicsTest, AMovingChainKeepsItsContactsAndItsLoad) {
    auto& rope = Scenes::NewNode("Rope").Add<EdgeChainCollider>();
    // Builds 21 points from x = -5 to 5 on a parabola whose ends lie at lift and whose middle lies
    // at lift - sag.
    const auto hang = [&](float sag, float lift) {
        std::vector<Vec2> points;
        for (int i = -10; i <= 10; ++i)
            points.emplace_back(i * 0.5f, lift + sag * (i * i / 100.0f - 1));
        rope.SetPoints(points);
    };
    int began = 0;
    int stayed = 0;
    rope.OnContactBegan.Subscribe(rope, [&] { ++began; });
    // Counts only the contacts that have points, that is, where the two really touch.
    rope.OnContactStay.Subscribe(rope, [&](const Contact& contact) { stayed += !contact.Points().empty(); });
    // At x = 1 the chain hangs at 0.04 - 1 = -0.96, so a ball of radius 0.5 starts almost touching
    // it.
    Rigidbody& ball = Ball({1, -0.45f});

    for (int frame = 0; frame < 300; ++frame) {
        // The chain is given new points in every frame and rises slowly under the ball. Replacing
        // them must not end the contact and begin another.
        hang(1 - frame * 0.002f, 0);
        RunFrames();
    }
    EXPECT_EQ(began, 1);
    EXPECT_GT(stayed, 230);

    // The chain jumps up in a single frame until its middle is at 2. The ball has to be carried
    // along instead of being left below.
    hang(1, 3);
    RunSeconds(3);
    EXPECT_GT(HeightOf(ball), 2);
}

} // namespace
} // namespace engine
