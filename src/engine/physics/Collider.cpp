/*
 * Keeps Box2D fixtures in line with shapes that are set in a node's space. Setters store values
 * and mark the collider changed; the physics world then calls FollowNode, which finds the body,
 * has Reshape project the points into its space, and lets UpdateFixtures write them to the
 * fixtures. A chain that is being touched goes through ChaseTarget instead, one stride a step.
 * Detach undoes all this, so that a later FollowNode builds it anew.
 */
#include "engine/physics/Collider.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneNode.h"

namespace engine {
namespace {

/// A smaller move is rounding noise, and must not wake what rests on the collider.
constexpr float LeastMove = 1e-3f;
/// Units a step. Overlaps are pushed apart at about this rate, so a faster chain would cut through its load.
constexpr float ChainStride = 0.08f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 After(std::span<const Vec2> outline, std::size_t index) {
    return outline[(index + 1) % outline.size()];
}

/// Box2D cannot work with a polygon that is thinner than its own tolerance.
bool HasThickness(std::span<const Vec2> outline) {
    // Compares the area with perimeter times slop, so a long strip must be wider than about two
    // slops. An empty outline fails too.
    float doubleArea = 0;
    float perimeter = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        doubleArea += Cross(outline[i] - outline[0], After(outline, i) - outline[0]);
        perimeter += glm::distance(outline[i], After(outline, i));
    }
    return std::abs(doubleArea) > 2 * perimeter * b2_linearSlop;
}

// Counts the edges that have the point on their left: all or none means inside, whichever way the
// outline winds. An outline shrunk to one point gives only zeros and would hold every point, hence
// the thickness test.
bool Encloses(std::span<const Vec2> outline, Vec2 point) {
    std::size_t leftOf = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        leftOf += Cross(After(outline, i) - outline[i], point - outline[i]) > 0;
    return HasThickness(outline) && (leftOf == 0 || leftOf == outline.size());
}

Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    return Lerp(from, to, glm::dot(point - from, to - from) / glm::dot(to - from, to - from));
}

bool AreClose(std::span<const Vec2> a, std::span<const Vec2> b) {
    return std::ranges::equal(a, b, [](Vec2 p, Vec2 q) { return glm::distance(p, q) < LeastMove; });
}

void SetPolygon(b2PolygonShape& polygon, std::span<const Vec2> outline) {
    std::array<b2Vec2, b2_maxPolygonVertices> corners;
    std::ranges::transform(outline, corners.begin(), ToBox);
    polygon.Set(corners.data(), static_cast<int>(outline.size()));
}

} // namespace

Collider& Collider::SetTrigger(bool isTrigger) {
    _shape.IsTrigger = isTrigger;
    return Remake();
}

Collider& Collider::SetFriction(float friction) {
    _shape.Friction = std::max(Tame(friction), 0.0f);
    return Remake();
}

Collider& Collider::SetBounciness(float bounciness) {
    _shape.Bounciness = Clamp01(bounciness);
    return Remake();
}

// AddFixture alone reads the trigger flag, friction and bounciness, so changing one means dropping
// the fixtures until FollowNode makes new ones.
Collider& Collider::Remake() {
    Detach();
    return *this;
}

Rigidbody* Collider::Body() const {
    return Node().FindInParents<Rigidbody>();
}

void Collider::SetShape(std::span<const Vec2> points, float radius) {
    _shape.Points.assign(points.begin(), points.end());
    _shape.Radius = radius;
    _changed = true;
}

/// Fills `points` with the shape's in another space, and returns its radius there.
float Collider::Project(const Mat4& toSpace, std::vector<Vec2>& points) const {
    points.clear();
    for (const Vec2& point : _shape.Points)
        points.push_back(FromBox(ToBox(toSpace * Vec4(point, 0, 1))));
    return Tame(_shape.Radius * std::max(glm::length(Vec2(toSpace[0])), glm::length(Vec2(toSpace[1]))));
}

Rect Collider::Bounds() const {
    std::vector<Vec2> points;
    const float radius = Project(Node().WorldMatrix(), points);
    Rect bounds = Rect::Around(points.empty() ? Vec2(Node().Position()) : points.front(), {});
    for (const Vec2& point : points)
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    return bounds.Grown(Vec2(radius));
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    std::vector<Vec2> points;
    const float radius = Project(Node().WorldMatrix(), points);
    if (points.empty())
        return Node().Position();
    if (_shape.Form == Kind::Circle)
        return MoveTowards(points.front(), point, radius);
    // Returned as given, not computed, because Contains tests for exact equality.
    if (_shape.Form == Kind::Polygon && Encloses(points, point))
        return point;
    Vec2 closest = points.front();
    // Subtracting true takes 1: a chain of four points has three segments, without the closing one
    // of a polygon.
    for (std::size_t i = 0; i < points.size() - (_shape.Form == Kind::Chain); ++i) {
        const Vec2 candidate = ClosestOnSegment(points[i], After(points, i), point);
        if (glm::distance(candidate, point) < glm::distance(closest, point))
            closest = candidate;
    }
    return closest;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    Detach();
    PhysicsWorld::Get().Remove(*this);
}

// `recheck` makes a collider that has neither moved nor changed look for its rigidbody again, in
// case it now belongs to another.
void Collider::FollowNode(bool recheck) {
    if (std::exchange(_layer, Node().Layer()) != _layer)
        Detach();
    const bool moved = std::exchange(_seenVersion, Node().PlacementVersion()) != _seenVersion;
    if (!moved && !recheck && !_changed)
        return;

    Rigidbody* rigidbody = Body();
    if (rigidbody != _rigidbody || !_body) {
        Detach();
        const b2BodyDef fixedAtOrigin;
        // A static body stays unturned at the origin, so its space is the world's and Reshape can
        // use the world matrix as it is.
        _body = rigidbody ? rigidbody->_body : PhysicsWorld::Get().Box().CreateBody(&fixedAtOrigin);
        _rigidbody = _body ? rigidbody : nullptr;
    }
    if (_body && (moved || _changed))
        Reshape();
    _changed = false;
}

void Collider::Reshape() {
    Mat4 toBody = Node().WorldMatrix();
    // From the node itself, which may lie beyond the solver's reach while its body stops at the edge: shapes offset
    // by the difference would sit far from their body, whose turning inertia then rounds to nothing or below.
    if (_rigidbody) {
        const Vec3 pose = _rigidbody->NodePlace();
        // The rightmost step comes first: move, then turn back. For a body at (2, 0) turned a
        // quarter left, the world point (2, 1) becomes (0, 1), then (1, 0).
        toBody = glm::translate(glm::rotate(Mat4(1), -pose.z, {0, 0, 1}), {-pose.x, -pose.y, 0}) * toBody;
    }
    const float radius = Project(toBody, _target);
    // Measured against what the fixtures have, so slow drift adds up: at 0.0004 a time, the third
    // move makes 0.0012 and is applied.
    if (AreClose(_target, _applied) && std::abs(radius - _appliedRadius) < LeastMove)
        return;
    // Chasing pairs points by index, so a chain with a new number of points takes its shape at
    // once, as does one that nothing touches.
    _chasing = _shape.Form == Kind::Chain && _target.size() == _applied.size() && IsTouched();
    if (_chasing)
        return;
    _applied = _target;
    _appliedRadius = radius;
    UpdateFixtures();
}

void Collider::ChaseTarget() {
    // A point 0.2 away arrives in three steps, of 0.08, 0.08 and 0.04.
    for (std::size_t i = 0; i < _applied.size(); ++i)
        _applied[i] = MoveTowards(_applied[i], _target[i], ChainStride);
    _chasing = _applied != _target;
    UpdateFixtures();
}

bool Collider::IsTouched() const {
    for (const b2ContactEdge* edge = _body->GetContactList(); edge; edge = edge->next)
        if (edge->contact->IsTouching())
            return true;
    return false;
}

// Fixtures are changed in place, because a new one would start its contacts afresh.
void Collider::UpdateFixtures() {
    // A chain of n points needs n - 1 edges, and the max keeps an empty one from wrapping below
    // zero. A circle or polygon too small for Box2D gets 0, so its fixture is dropped.
    std::size_t count = 0;
    if (_shape.Form == Kind::Chain)
        count = std::max<std::size_t>(_applied.size(), 1) - 1;
    else if (_shape.Form == Kind::Circle ? _appliedRadius > b2_linearSlop : HasThickness(_applied))
        count = 1;
    if (count != _fixtures.size())
        DropFixtures();

    for (std::size_t i = 0; i < count; ++i) {
        if (i == _fixtures.size())
            AddFixture();
        b2Shape* shape = _fixtures[i]->GetShape();
        if (_shape.Form == Kind::Circle) {
            static_cast<b2CircleShape*>(shape)->m_p = ToBox(_applied.front());
            shape->m_radius = _appliedRadius;
        } else if (_shape.Form == Kind::Polygon) {
            SetPolygon(*static_cast<b2PolygonShape*>(shape), _applied);
        } else {
            // A link of no length gets a tiny one instead of being dropped, so the number of
            // fixtures holds and the contacts survive.
            const bool collapsed = glm::distance(_applied[i], _applied[i + 1]) < b2_linearSlop;
            const Vec2 end = collapsed ? _applied[i] + Vec2(b2_linearSlop, 0) : _applied[i + 1];
            static_cast<b2EdgeShape*>(shape)->SetTwoSided(ToBox(_applied[i]), ToBox(end));
        }
    }
    // Setting the transform is what has the broad phase measure the shapes again.
    _body->SetTransform(_body->GetPosition(), _body->GetAngle());
    if (_rigidbody)
        _rigidbody->ApplyMass();
    // Follows SetTransform, because WakeAround searches by the boxes which that call has just
    // refreshed.
    PhysicsWorld::Get().WakeAround(*_body);
}

void Collider::AddFixture() {
    b2CircleShape circle;
    b2PolygonShape polygon;
    polygon.SetAsBox(1, 1);
    b2EdgeShape edge;
    edge.SetTwoSided({0, 0}, {1, 0});
    // Indexed by Kind, so the order must match the enum. Box2D copies the shape, and
    // UpdateFixtures then overwrites the copy.
    const b2Shape* const placeholders[] = {&circle, &polygon, &edge};

    b2FixtureDef definition;
    definition.shape = placeholders[static_cast<int>(_shape.Form)];
    definition.isSensor = _shape.IsTrigger;
    definition.friction = _shape.Friction;
    definition.restitution = _shape.Bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _fixtures.push_back(_body->CreateFixture(&definition));
    // Set after creation, so that Box2D does not work out the body's mass from the placeholder.
    // Triggers weigh nothing.
    _fixtures.back()->SetDensity(_shape.IsTrigger ? 0 : 1);
}

void Collider::DropFixtures() {
    for (b2Fixture* fixture : _fixtures)
        _body->DestroyFixture(fixture);
    _fixtures.clear();
}

// Fixtures go first, while their body still exists and so that ApplyMass no longer counts them.
// Only a static collider owns its body and destroys it. Emptying _applied makes the next Reshape
// write the shape again.
void Collider::Detach() {
    DropFixtures();
    if (_rigidbody)
        _rigidbody->ApplyMass();
    else if (_body)
        PhysicsWorld::Get().Box().DestroyBody(_body);
    _rigidbody = nullptr;
    _body = nullptr;
    _applied.clear();
    _chasing = false;
    _changed = true;
}

void BoxCollider::Set(Vec2 size, Vec2 centre) {
    const Rect box = Rect::Around(centre, size);
    SetShape(std::array{box.Min, box.At({1, 0}), box.Max, box.At({0, 1})});
}

void PolygonCollider::SetPoints(std::span<const Vec2> outline) {
    std::vector<Vec2> corners(outline.begin(), outline.end());
    while (corners.size() > b2_maxPolygonVertices) {
        // Twice the area lost by leaving the corner out; one in the middle of a straight side
        // costs 0 and goes first. Each removal gives its neighbours new triangles, so all are
        // measured again.
        const auto areaCutWith = [&](std::size_t i) {
            const Vec2 before = corners[(i + corners.size() - 1) % corners.size()];
            return std::abs(Cross(corners[i] - before, After(corners, i) - before));
        };
        corners.erase(corners.begin() +
                      std::ranges::min(std::views::iota(std::size_t{0}, corners.size()), {}, areaCutWith));
    }
    SetShape(corners);
}

} // namespace engine
