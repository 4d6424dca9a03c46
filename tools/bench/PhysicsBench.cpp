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

/// The pile in a bare Box2D world with its usual settings.
class BarePile {
public:
    BarePile() {
        b2BodyDef definition;
        b2Body* well = _world.CreateBody(&definition);
        b2PolygonShape shape;
        for (const Rect& wall : Pile::Walls) {
            shape.SetAsBox(wall.Width() / 2, wall.Height() / 2, {wall.Center().x, wall.Center().y}, 0);
            well->CreateFixture(&shape, 0)->SetFriction(Pile::Friction);
        }
        definition.type = b2_dynamicBody;
        definition.angularDamping = Pile::AngularDamping;
        for (const Pile::Body& body : Pile::Bodies()) {
            std::vector<b2Vec2> corners;
            for (const Vec2& corner : body.Outline)
                corners.emplace_back(corner.x, corner.y);
            shape.Set(corners.data(), static_cast<int>(corners.size()));
            definition.position = {body.Position.x, body.Position.y};
            definition.angularVelocity = Radians(body.Spin);
            _world.CreateBody(&definition)->CreateFixture(&shape, 1)->SetFriction(Pile::Friction);
        }
    }

    void Frame() {
        for (_unspent += drive::Driver::FrameSeconds; _unspent >= Time::FixedStep; _unspent -= Time::FixedStep)
            _world.Step(Time::FixedStep, 8, 3);
    }

private:
    b2World _world{{0, Pile::Gravity}};
    double _unspent = 0;
};

void BuildPile(SceneNode& root) {
    constexpr float HalfHeight = 12;
    constexpr Vec2 SpriteSize{2, 2};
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
    EnginePile() { _driver.Host().Loop().SetDrawing(true); }

    void Frame() { _driver.RunFrames(); }
    void Report(benchmark::State& state) {
        ReportFrames(state, _driver, [this] { Frame(); });
    }

private:
    drive::Driver _driver{{.Application = Application{.Scenes = {BuildPile}}}};
};

template <class World>
void FallingPile(benchmark::State& state) {
    std::optional<World> world;
    while (state.KeepRunningBatch(Pile::FramesPerDrop)) {
        state.PauseTiming();
        world.emplace();
        state.ResumeTiming();
        for (int frame = 0; frame < Pile::FramesPerDrop; ++frame)
            world->Frame();
    }
}

void ThroughTheEngine(benchmark::State& state) {
    FallingPile<EnginePile>(state);
    EnginePile().Report(state);
}

BENCHMARK(FallingPile<BarePile>)->Name("Floor/Physics")->Unit(benchmark::kMicrosecond);
BENCHMARK(ThroughTheEngine)->Name("Engine/Pile")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
