/*
 * Simulates a rope as 21 points joined by 20 links, and draws it and shapes its collider from
 * those points. No speed is stored: the gap between a point's current and previous position is its
 * motion, so pushing the rope means changing one of those arrays or adding a kick for Simulate to
 * consume. Update does nothing until InitializeRope has run. After that it steps the rope until it
 * is still, contacts and impulses wake it, and Break splits it into two falling halves without a
 * collider.
 */
#include "game/board/ropes/Rope2D.h"

#include "engine/base/Numeric.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/core/logging/Logger.h"

namespace game {
namespace {

// The link from point 10 to point 11 snaps, so the left half keeps points 0 to 10 and the right
// half 11 to 20.
constexpr int BreakSegmentIndex = Rope2D::SegmentCount / 2;
constexpr int ConstraintIterations = 50;
constexpr int WarmupSteps = 50;
constexpr float MaxDeltaTime = 0.02f;
/// The share of a step's motion that the next keeps; low, so that a pile on the rope can come to rest.
constexpr float DampingFactor = 0.94f;
constexpr Vec2 Gravity{0, -9.81f};
constexpr float BrokenGravityFactor = 5;

constexpr float CollisionWeight = 0.5f;
/// Above this speed a new contact is a hit.
constexpr float MinImpulseVelocity = 3;
constexpr float ImpulsePowerMul = 2;
constexpr float ImpulseRadius = 2;
constexpr float ImpulseStrength = 5;

constexpr float LeastLength = 1e-5f;
/// The collider ignores smaller moves, which would keep waking what lies on it.
constexpr float ColliderTolerance = 0.02f;
/// World units in a step. A rope that moves less sleeps until something touches it.
constexpr float RestingMotion = 1e-4f;

Vec2 DirectionOf(Vec2 span, float length) {
    // Points that coincide have no direction; zero keeps a division by zero from spreading NaN
    // along the chain.
    return length > LeastLength ? span / length : Vec2();
}

void Trace(LineRenderer& line, std::span<const Vec2> points) {
    line.Points.resize(points.size());
    std::ranges::transform(points, line.Points.begin(), [](Vec2 point) { return Vec3(point, 0); });
}

} // namespace

void Rope2D::Compensation(float prevLong) {
    // Moving anchors from 4.99 to 9.98 apart turns a length of 5 into 10. A former distance near
    // zero gives no usable ratio, so the length stays.
    if (std::abs(prevLong) > LeastLength)
        _ropeLength *= GetRopeLong() / prevLong;
}

void Rope2D::InitializeRope() {
    for (int k = 0; k <= SegmentCount; ++k)
        _currentPositions[k] = Lerp(_startAnchor, _endAnchor, static_cast<float>(k) / SegmentCount);
    _previousPositions = _currentPositions;
    for (int step = 0; step < WarmupSteps; ++step)
        Simulate(MaxDeltaTime);
    _previousPositions = _currentPositions;
    _isResting = false;
    UpdateRenderers();
    UpdateCollider();

    // Hanging the rope again must not subscribe twice, or a contact would kick it twice.
    if (std::exchange(_isHung, true))
        return;
    _collider->OnContactBegan.Subscribe(*this, &Rope2D::OnHit);
    _collider->OnContactStay.Subscribe(*this, [this](const Contact& contact) { Kick(contact, 1); });
}

void Rope2D::Update() {
    if (!_isHung || _isResting || Time::Delta() <= 0)
        return;
    Simulate(std::min(Time::Delta(), MaxDeltaTime));
    UpdateRenderers();
    UpdateCollider();
    _isResting = !_isBroken && IsStill();
}

bool Rope2D::IsStill() const {
    // Simulate leaves the positions from before the step in the previous array, so this distance
    // is the step's motion with the constraints included.
    for (int k = 1; k < SegmentCount; ++k)
        if (glm::distance(_currentPositions[k], _previousPositions[k]) >= RestingMotion)
            return false;
    return true;
}

void Rope2D::Simulate(float seconds) {
    const Vec2 gravity = Gravity * (_isBroken ? BrokenGravityFactor : 1);
    for (int k = 1; k < SegmentCount; ++k) {
        const Vec2 motion = _currentPositions[k] - std::exchange(_previousPositions[k], _currentPositions[k]);
        const Vec2 kick(0, std::exchange(_collisionAccels[k], 0.0f));
        _currentPositions[k] += motion * DampingFactor + seconds * seconds * (gravity + kick);
    }
    // Correcting one link disturbs its neighbours, so the passes repeat to bring the whole chain
    // close to its length.
    for (int pass = 0; pass < ConstraintIterations; ++pass)
        ApplyConstraints();
}

void Rope2D::ApplyConstraints() {
    const float segmentLength = _ropeLength / SegmentCount;
    Points& points = _currentPositions;
    for (int j = 0; j < SegmentCount; ++j) {
        if (_isBroken && j == BreakSegmentIndex)
            continue;
        const Vec2 span = points[j + 1] - points[j];
        const float length = glm::length(span);
        // Each end takes half the error: with links of 0.25, a span of 0.35 moves both ends 0.05
        // closer, and a short span pushes them apart. The anchors stay put, so their half is left
        // to later passes.
        const Vec2 correction = DirectionOf(span, length) * ((length - segmentLength) / 2);
        if (j > 0)
            points[j] += correction;
        if (j + 1 < SegmentCount)
            points[j + 1] -= correction;
    }
}

void Rope2D::UpdateRenderers() const {
    const std::span<const Vec2> points = _currentPositions;
    if (!_isBroken)
        return Trace(*_wholeLR, points);
    Trace(*_leftLR, points.first(BreakSegmentIndex + 1));
    Trace(*_rightLR, points.subspan(BreakSegmentIndex + 1));
}

void Rope2D::UpdateCollider() {
    if (_isBroken)
        return;
    Points local;
    std::ranges::transform(_currentPositions, local.begin(),
                           [this](Vec2 point) { return Vec2(Node().ToLocal(point)); });
    // Compares with the shape last sent, not with the last step, so a slow drift adds up and still
    // gets through.
    if (std::ranges::equal(local, _colliderPoints,
                           [](Vec2 a, Vec2 b) { return glm::distance(a, b) < ColliderTolerance; }))
        return;
    _colliderPoints = local;
    _collider->SetPoints(_colliderPoints);
}

void Rope2D::OnHit(const Contact& contact) {
    if (contact.RelativeSpeed() <= MinImpulseVelocity)
        return;
    Logger::InfoBy(*this, "COLLISION!");
    Kick(contact, ImpulsePowerMul);
}

void Rope2D::Kick(const Contact& contact, float power) {
    if (_isBroken || !contact.OtherBody)
        return;
    const Vec2 chord = _endAnchor - _startAnchor;
    const float squaredLength = glm::dot(chord, chord);
    _isResting = false;
    for (const Vec2& point : contact.Points()) {
        // Projects the contact onto the straight line between the anchors: halfway gives 0.5,
        // hence point 10. Kicks on a point add up until the next step.
        const float along = squaredLength > 0 ? Clamp01(glm::dot(chord, point - _startAnchor) / squaredLength) : 0;
        _collisionAccels[RoundToInt(along * SegmentCount)] +=
            contact.RelativeSpeed() * contact.OtherMass * CollisionWeight * power;
    }
}

Vec2 Rope2D::GetRopePosition(float t) const {
    const float along = Clamp01(t) * SegmentCount;
    // A t of 1 gives 20, so the index stops at 19 and the remainder of 1 reaches the last point.
    // 0.52 gives 10.4, which is 0.4 of the way from point 10 to 11.
    const int k = std::min(FloorToInt(along), SegmentCount - 1);
    return Lerp(_currentPositions[k], _currentPositions[k + 1], along - static_cast<float>(k));
}

void Rope2D::ApplyImpulse(Vec3 position) {
    _isResting = false;
    for (int k = 1; k < SegmentCount; ++k) {
        const Vec2 away = _currentPositions[k] - Vec2(position);
        // Shifting the previous position replaces the point's motion with one away from the
        // impulse: 2.5 units at a distance of 1, falling to zero at 2.
        if (const float distance = glm::length(away); distance <= ImpulseRadius)
            _previousPositions[k] =
                _currentPositions[k] - DirectionOf(away, distance) * (1 - distance / ImpulseRadius) * ImpulseStrength;
    }
}

void Rope2D::Break() {
    // Must be set before UpdateRenderers, which chooses between the whole line and the halves by
    // it.
    _isBroken = true;
    _isResting = false;
    _wholeLR->SetEnabled(false);
    _collider->SetEnabled(false);
    UpdateRenderers();
}

} // namespace game
