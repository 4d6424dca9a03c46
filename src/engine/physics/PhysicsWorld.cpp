/*
 * Runs the Box2D world in fixed steps and turns its contact callbacks into signals. Advance spends
 * the frame's time on steps; each raises OnStep, brings bodies and colliders up to date with their
 * nodes, and lets Box2D move things. Meanwhile BeginContact and EndContact only count touches for
 * each pair of colliders and queue events. Handlers run once the step is over, because Box2D is
 * locked during its callbacks and allows no bodies or fixtures to be made or destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneNode.h"

namespace engine {
namespace {

constexpr float StandardGravity = 9.81f;
/// More than Box2D's usual 8 and 3, because a pile is some ten bodies deep and must come to rest.
constexpr int VelocityIterations = 12;
constexpr int PositionIterations = 4;
/// Units a second. A slower body passes through no other, so it is spared the costly continuous test.
constexpr float TunnellingSpeed = 8;

Collider& ColliderOf(const b2Fixture* fixture) {
    // Relies on Collider::AddFixture having stored the collider's address in the fixture.
    return *reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// Goes by the broad phase's padded boxes, so it yields candidates that may not reach into the
// area. Callers that need a true hit must test the shapes.
template <class Visit>
void ForEachFixtureNear(const b2World& world, const b2AABB& area, Visit visit) {
    struct Visitor : b2QueryCallback {
        explicit Visitor(Visit& visit) : Call(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            Call(*fixture);
            return true;
        }
        Visit& Call;
    } visitor(visit);
    world.QueryAABB(&visitor, area);
}

bool Joins(const b2Contact& contact, const Collider* a, const Collider* b) {
    const Collider* first = &ColliderOf(contact.GetFixtureA());
    const Collider* second = &ColliderOf(contact.GetFixtureB());
    return (first == a && second == b) || (first == b && second == a);
}

void AddPoints(Contact& seen, const b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // One contact has at most two points, but a pair may have several contacts, so the store can
    // fill up; further points are left out.
    for (int i = 0; i < contact.GetManifold()->pointCount && seen.PointCount < Contact::MaxPoints; ++i)
        seen.PointStore[seen.PointCount++] = FromBox(manifold.points[i]);
}

} // namespace

PhysicsWorld::PhysicsWorld() : _box({0, -StandardGravity}) {
    _collidesWith.fill(Physics::AllLayers);
    _box.SetContactListener(this);
    _box.SetContactFilter(this);
}

PhysicsWorld& PhysicsWorld::Get() {
    return Global<PhysicsWorld>();
}

b2Body* PhysicsWorld::Add(Rigidbody& body, const b2BodyDef& definition) {
    _bodies.push_back(&body);
    return _box.CreateBody(&definition);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    // DestroyBody frees the fixtures too, so the colliders must let go of them first. Once
    // detached, they look for another rigidbody at the next FollowNodes.
    for (Collider* collider : _colliders)
        if (collider->_rigidbody == &body)
            collider->Detach();
    _box.DestroyBody(body._body);
    std::erase(_bodies, &body);
}

void PhysicsWorld::Add(Collider& collider) {
    collider._serial = ++_collidersAdded;
    _colliders.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
}

void PhysicsWorld::WakeAround(b2Body& body) {
    body.SetAwake(true);
    // The contacts cover what touched the old shape, and the search below what the new one
    // reaches.
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        ForEachFixtureNear(_box, fixture->GetAABB(0), [](b2Fixture& near) { near.GetBody()->SetAwake(true); });
}

void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    // Set both ways round, so ShouldCollide gives one answer whichever fixture comes first.
    for (const auto& [layer, other] : {std::pair(layerA, layerB), {layerB, layerA}}) {
        Physics::LayerMask& mask = _collidesWith.at(layer);
        mask = collide ? mask | Physics::MaskOf(other) : mask & ~Physics::MaskOf(other);
    }
    // Box2D keeps its earlier verdict on existing contacts until a fixture is filtered again.
    for (Collider* collider : _colliders)
        for (b2Fixture* fixture : collider->_fixtures)
            fixture->Refilter();
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return _collidesWith[ColliderOf(a)._layer] & Physics::MaskOf(ColliderOf(b)._layer);
}

std::vector<Ref<Collider>> PhysicsWorld::Overlap(Vec2 centre, float radius, Physics::LayerMask mask) {
    // Nodes may have moved since the last step, and the query should see them where they are now.
    FollowNodes();
    b2CircleShape circle;
    circle.m_p = ToBox(centre);
    circle.m_radius = Tame(radius);
    const b2Transform identity({0, 0}, b2Rot(0));
    b2AABB area;
    circle.ComputeAABB(&area, identity, 0);

    std::vector<Ref<Collider>> found;
    ForEachFixtureNear(_box, area, [&](b2Fixture& fixture) {
        Collider& collider = ColliderOf(&fixture);
        if ((mask & Physics::MaskOf(collider._layer)) &&
            b2TestOverlap(&circle, 0, fixture.GetShape(), 0, identity, fixture.GetBody()->GetTransform()))
            found.push_back(collider);
    });
    // A chain is found once for each link that is hit. Sorting by serial puts the newest first and
    // also brings such repeats together, which std::unique needs.
    std::ranges::sort(found, std::greater(), [](const Ref<Collider>& collider) { return collider->_serial; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// The remainder carries over: time for 2.5 steps takes two and leaves half of one, so PlaceNode
// gets 0.5.
void PhysicsWorld::Advance(float seconds) {
    for (_unspentSeconds += seconds; _unspentSeconds >= Time::FixedStep; _unspentSeconds -= Time::FixedStep)
        Step();
    FollowNodes();
    for (Rigidbody* body : _bodies)
        body->PlaceNode(static_cast<float>(_unspentSeconds / Time::FixedStep));
    // Those that were just carried along by their bodies have not changed shape.
    for (Collider* collider : _colliders)
        if (collider->_rigidbody)
            collider->_seenVersion = collider->Node().PlacementVersion();
}

void PhysicsWorld::FollowNodes() {
    for (Rigidbody* body : _bodies)
        body->FollowNode();
    // Cleared before the loop, so a request made during it is kept for the next pass.
    const bool recheck = std::exchange(_recheck, false);
    for (Collider* collider : _colliders)
        collider->FollowNode(recheck);
}

void PhysicsWorld::Step() {
    // Raised before FollowNodes, so what its handlers move counts in this very step.
    OnStep.Raise();
    FollowNodes();
    for (Collider* collider : _colliders)
        if (collider->_chasing)
            collider->ChaseTarget();
    for (Rigidbody* body : _bodies) {
        body->_beforeStep = body->BodyPose();
        body->_body->SetBullet(body->_settings.Continuous &&
                               body->_body->GetLinearVelocity().Length() > TunnellingSpeed);
    }
    _box.Step(Time::FixedStep, VelocityIterations, PositionIterations);
    QueueStaysAndEnds();
    RaiseQueued();
}

PhysicsWorld::Pair* PhysicsWorld::FindPair(const b2Contact& contact) {
    const Ref<Collider> a = ColliderOf(contact.GetFixtureA());
    const Ref<Collider> b = ColliderOf(contact.GetFixtureB());
    const auto pair = std::ranges::find_if(
        _pairs, [&](const Pair& pair) { return (pair.A == a && pair.B == b) || (pair.A == b && pair.B == a); });
    return pair != _pairs.end() ? &*pair : nullptr;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    if (Pair* pair = FindPair(*contact)) {
        // Crossing from one chain link to the next takes the count through 1, 2, 1 or 1, 0, 1, and
        // neither begins a new contact.
        ++pair->Touches;
        return;
    }
    Collider& a = ColliderOf(contact->GetFixtureA());
    Collider& b = ColliderOf(contact->GetFixtureB());
    _pairs.push_back({a, b, 1});
    // Queued at once, while the bodies still have the velocities from before this contact is
    // solved.
    Queue(&ContactSignals::OnContactBegan, a, b);
    Queue(&ContactSignals::OnContactBegan, b, a);
}

// The pair ends only after the step, so rolling from one link of a chain to the next is a single contact.
void PhysicsWorld::EndContact(b2Contact* contact) {
    // Destroying a touching fixture also leads here, even between steps. If the collider's new
    // fixture touches again in the next step, the pair simply goes on.
    if (Pair* pair = FindPair(*contact))
        --pair->Touches;
}

void PhysicsWorld::QueueStaysAndEnds() {
    for (const Pair& pair : _pairs) {
        const bool ended = pair.Touches == 0;
        // A count above 0 means that both colliders still have fixtures and a body, since Detach
        // ends their contacts. At 0 either may be gone, so `ended` must be tested first.
        if (!ended && !pair.A->_body->IsAwake() && !pair.B->_body->IsAwake())
            continue;
        const Moment moment = ended ? &ContactSignals::OnContactEnded : &ContactSignals::OnContactStay;
        if (pair.A)
            Queue(moment, *pair.A, pair.B);
        if (pair.B)
            Queue(moment, *pair.B, pair.A);
    }
    // Erased only after queueing, so each end is reported once and to whichever side is left.
    std::erase_if(_pairs, [](const Pair& pair) { return pair.Touches == 0; });
}

void PhysicsWorld::Queue(Moment moment, Collider& own, Ref<Collider> other) {
    // Spares the work of gathering points when neither the collider nor its rigidbody has a
    // listener.
    if (!(own.*moment).HasSubscribers() && !(own._rigidbody && (own._rigidbody->*moment).HasSubscribers()))
        return;
    Contact& seen = _events.emplace_back(Event{moment, {own, other}}).Seen;
    // An end may come from a collider that was destroyed or detached; the event then goes out
    // without body, velocity or points.
    if (!other || !other->_body || !own._body)
        return;
    seen.OtherBody = other->_rigidbody;
    seen.OtherMass = other->_rigidbody ? other->_rigidbody->Mass() : 0;
    seen.RelativeVelocity = FromBox(other->_body->GetLinearVelocity() - own._body->GetLinearVelocity());
    for (const b2ContactEdge* edge = own._body->GetContactList(); edge; edge = edge->next)
        if (edge->contact->IsTouching() && Joins(*edge->contact, &own, other.Get()))
            AddPoints(seen, *edge->contact);
}

// Only a step queues events, so the list holds still whatever the handlers do.
void PhysicsWorld::RaiseQueued() {
    for (const auto& [moment, seen] : _events) {
        // Looked up afresh before each signal, because an earlier handler may have destroyed the
        // collider or taken it off its rigidbody.
        if (Collider* own = seen.Own.Get())
            (own->*moment).Raise(seen);
        if (Rigidbody* body = seen.Own ? seen.Own->_rigidbody : nullptr)
            (body->*moment).Raise(seen);
    }
    _events.clear();
}

} // namespace engine
