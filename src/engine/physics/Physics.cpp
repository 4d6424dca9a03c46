/*
 * Hands the calls on to the one PhysicsWorld, converting gravity between the engine's vectors and
 * Box2D's.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vec2 Physics::Gravity() {
    return FromBox(PhysicsWorld::Get().Box().GetGravity());
}

void Physics::SetGravity(Vec2 gravity) {
    b2World& world = PhysicsWorld::Get().Box();
    world.SetGravity(ToBox(gravity));
    // Box2D does not wake sleeping bodies when gravity changes, so they would stay where they
    // rest.
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        body->SetAwake(true);
}

void Physics::SetLayersCollide(int layerA, int layerB, bool collide) {
    PhysicsWorld::Get().SetLayersCollide(layerA, layerB, collide);
}

std::vector<Ref<Collider>> Physics::OverlapPoint(Vec2 point, LayerMask mask) {
    return OverlapCircle(point, 0, mask);
}

std::vector<Ref<Collider>> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    // A negative radius counts as 0, which tests the centre alone.
    return PhysicsWorld::Get().Overlap(centre, std::max(radius, 0.0f), mask);
}

Signal<>& Physics::OnStep() {
    return PhysicsWorld::Get().OnStep;
}

void Physics::Advance(float seconds) {
    PhysicsWorld::Get().Advance(seconds);
}

} // namespace engine
