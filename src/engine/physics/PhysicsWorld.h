#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"

namespace engine {

/// `value` within what the solver can take: positions and speeds may come from a damaged save.
inline float Tame(float value) {
    constexpr float Limit = 1e5f;
    return std::isfinite(value) ? std::clamp(value, -Limit, Limit) : 0.0f;
}

inline b2Vec2 ToBox(Vec2 vector) {
    return {Tame(vector.x), Tame(vector.y)};
}

inline Vec2 FromBox(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Keeps Box2D's world and the scene in step. This folder's own; everything else uses Physics.
class PhysicsWorld final : b2ContactListener, b2ContactFilter {
public:
    PhysicsWorld();

    static PhysicsWorld& Get();

    b2World& Box() { return _box; }

    b2Body* Add(Rigidbody& body, const b2BodyDef& definition);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Has every collider look for its body again.
    void RecheckColliders() { _recheck = true; }
    /// Wakes a body that was moved or reshaped from outside, with all that it touched or may touch now.
    void WakeAround(b2Body& body);

    void SetLayersCollide(int layerA, int layerB, bool collide);
    std::vector<Ref<Collider>> Overlap(Vec2 centre, float radius, Physics::LayerMask mask);
    void Advance(float seconds);

    Signal<> OnStep;

private:
    using Moment = Signal<const Contact&> ContactSignals::*;

    /// Two colliders that touch, through any number of their fixtures.
    struct Pair {
        Ref<Collider> A;
        Ref<Collider> B;
        int Touches = 0;
    };

    struct Event {
        Moment Kind;
        Contact Seen;
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    void FollowNodes();
    void Step();
    Pair* FindPair(const b2Contact& contact);
    void Queue(Moment moment, Collider& own, Ref<Collider> other);
    void QueueStaysAndEnds();
    void RaiseQueued();

    b2World _box;
    std::array<Physics::LayerMask, 32> _collidesWith;
    std::vector<Rigidbody*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<Pair> _pairs;
    std::vector<Event> _events;
    std::uint64_t _collidersAdded = 0;
    double _unspentSeconds = 0;
    bool _recheck = false;
};

} // namespace engine
