/*
 * Times the same falling pile twice: stepped in a bare Box2D world, and as scene nodes run through
 * the driver's frame loop. FallingPile is the harness for both. It builds a new world with the
 * clock paused, then runs one drop's worth of frames, so it needs only a type with a Frame method
 * and a constructor that fits its arguments. Walls, bodies and gravity come from Pile on both
 * sides, which keeps the figures comparable.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "bench/FrameReport.h"
#include "bench/Pile.h"
#include "engine/app/Engine.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "host/GameHost.h"

namespace bench {
namespace {

using namespace engine;

/// The pile in a bare Box2D world with its usual settings, dropped onto the floor of the well or onto a rope that the
/// game would hang `ropeHeight` above it.
class BarePile {
public:
    explicit BarePile(std::optional<float> ropeHeight = {}) {
        b2BodyDef definition;
        b2Body* well = _world.CreateBody(&definition);
        b2PolygonShape shape;
        for (const Rect& wall : Pile::Walls) {
            shape.SetAsBox(wall.Width() / 2, wall.Height() / 2, {wall.Center().x, wall.Center().y}, 0);
            well->CreateFixture(&shape, 0)->SetFriction(Pile::Friction);
        }
        // The whole pile is raised by the rope's height: over a rope at 5.1, a body listed at y
        // 2.2 starts at 7.3.
        const float lift = ropeHeight.value_or(0);
        if (ropeHeight)
            HangRope(*well);
        // The well was made from the same definition while its type was still the default, static.
        // From here on the definition makes moving bodies.
        definition.type = b2_dynamicBody;
        definition.angularDamping = Pile::AngularDamping;
        for (const Pile::Body& body : Pile::Bodies()) {
            std::vector<b2Vec2> corners;
            for (const Vec2& corner : body.Outline)
                corners.emplace_back(corner.x, corner.y);
            // Box2D allows eight corners in a polygon by default, which is as many as Pile::Bodies
            // gives each outline. CreateFixture clones the shape, so one object serves all the
            // bodies.
            shape.Set(corners.data(), static_cast<int>(corners.size()));
            definition.position = {body.Position.x, body.Position.y + lift};
            definition.angularVelocity = Radians(body.Spin);
            _world.CreateBody(&definition)->CreateFixture(&shape, 1)->SetFriction(Pile::Friction);
        }
    }

    // Runs as many fixed steps as the time gathered so far covers, and carries the remainder over
    // to the next frame. If a frame were 1/60 s and a step 1/50 s, the first frame would run no
    // step and the second would run one.
    void Frame() {
        for (_unspent += drive::Driver::FrameSeconds; _unspent >= Time::FixedStep; _unspent -= Time::FixedStep)
            _world.Step(Time::FixedStep, 8, 3);
    }

private:
    /// Still, as the game's rope is under a pile at rest: a chain of two-sided edges, as its collider is.
    static void HangRope(b2Body& well) {
        const std::vector<Vec2> points = Pile::RopePoints();
        b2EdgeShape edge;
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            edge.SetTwoSided({points[k].x, points[k].y}, {points[k + 1].x, points[k + 1].y});
            well.CreateFixture(&edge, 0)->SetFriction(Pile::Friction);
        }
    }

    b2World _world{{0, Pile::Gravity}};
    double _unspent = 0;
};

void BuildPile(SceneNode& root) {
    constexpr float HalfHeight = 12;
    constexpr Vec2 SpriteSize{2, 2};
    // Centred at y 10 with a half height of 12, the view spans y from -2 to 22, so its lower edge
    // meets the underside of the floor.
    root.AddChild("Camera").SetPosition({0, HalfHeight - 2, -10}).Add<Camera>().OrthographicSize = HalfHeight;
    Physics::SetGravity({0, Pile::Gravity});
    for (const Rect& wall : Pile::Walls)
        root.AddChild("Wall").Add<BoxCollider>(wall.Size(), wall.Center());
    for (const Pile::Body& body : Pile::Bodies()) {
        SceneNode& node = root.AddChild("Item").SetPosition(body.Position);
        node.Add<Rigidbody>().SetAngularVelocity(body.Spin).OnContactBegan.Subscribe(node, [] {});
        SceneNode& visual = node.AddChild("Visual");
        visual.Add<PolygonCollider>(body.Outline);
        visual.Add<SpriteRenderer>(Sprite::Named("icons/gem")).Size = SpriteSize;
    }
}

/// The same pile as scene nodes with sprites, through the whole frame loop.
class EnginePile {
public:
    // Drawing is switched on so that a frame includes it as well as the physics.
    EnginePile() { _driver.Host().Loop().SetDrawing(true); }

    void Frame() { _driver.RunFrames(); }
    void Report(benchmark::State& state) {
        ReportFrames(state, _driver, [this] { Frame(); });
    }

private:
    drive::Driver _driver{{.Application = Application{.Scenes = {BuildPile}}}};
};

// An iteration is a frame, so the batch claims all of a drop's frames at once and the inner loop
// must run exactly that many. The arguments are kept by value because every drop builds its world
// from them again.
template <class World, class... Args>
void FallingPile(benchmark::State& state, Args... args) {
    std::optional<World> world;
    while (state.KeepRunningBatch(Pile::FramesPerDrop)) {
        state.PauseTiming();
        // The previous world is destroyed before the new one is built, both while the timer is
        // paused, so two never exist together.
        world.emplace(args...);
        state.ResumeTiming();
        for (int frame = 0; frame < Pile::FramesPerDrop; ++frame)
            world->Frame();
    }
}

/// The floor of Board/Obstacles.
void PileOnRope(benchmark::State& state) {
    FallingPile<BarePile>(state, std::optional(Pile::RopeHeight));
}

void ThroughTheEngine(benchmark::State& state) {
    FallingPile<EnginePile>(state);
    // The timed world is gone by now, so the report runs its frames on a new pile that starts from
    // the top.
    EnginePile().Report(state);
}

BENCHMARK(FallingPile<BarePile>)->Name("Floor/Physics")->Unit(benchmark::kMicrosecond);
BENCHMARK(PileOnRope)->Name("Floor/Obstacles")->Unit(benchmark::kMicrosecond);
BENCHMARK(ThroughTheEngine)->Name("Engine/Pile")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
