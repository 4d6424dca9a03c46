/*
 * Keeps a scene node and its Box2D body in step, in both directions. Settings and velocities are
 * stored here too, so the setters work without a body, and JoinOrLeave applies them once there is
 * one. FollowNode carries outside changes of the node into the body. PlaceNode writes a blend of
 * two poses back, and notes what the node then reads as, so that FollowNode does not take that for
 * an outside change.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneNode.h"

namespace engine {
namespace {

constexpr float LeastMass = 1e-4f;

b2BodyType ToBox(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

} // namespace

Rigidbody& Rigidbody::SetType(BodyType type) {
    _settings.Type = type;
    // The stored velocities are cleared along with the body's, so a body that is out of the world
    // does not regain its old speed on joining. To have a kinematic body move, set its velocity
    // after its type.
    if (type != BodyType::Dynamic)
        SetVelocity({}).SetAngularVelocity(0);
    return ApplySettings();
}

Rigidbody& Rigidbody::SetMass(float mass) {
    // Zero, negative and non-finite masses all end up as LeastMass, which keeps the divisor in
    // AddImpulse above zero.
    _settings.Mass = std::max(Tame(mass), LeastMass);
    return ApplySettings();
}

Rigidbody& Rigidbody::SetGravityScale(float scale) {
    _settings.GravityScale = Tame(scale);
    return ApplySettings();
}

Rigidbody& Rigidbody::SetDamping(float linear, float angular) {
    _settings.LinearDamping = std::max(Tame(linear), 0.0f);
    _settings.AngularDamping = std::max(Tame(angular), 0.0f);
    return ApplySettings();
}

Rigidbody& Rigidbody::SetContinuous(bool continuous) {
    _settings.Continuous = continuous;
    return ApplySettings();
}

Rigidbody& Rigidbody::SetSimulated(bool simulated) {
    _settings.Simulated = simulated;
    JoinOrLeave();
    return *this;
}

Vec2 Rigidbody::Velocity() const {
    return _body ? FromBox(_body->GetLinearVelocity()) : _velocity;
}

Rigidbody& Rigidbody::SetVelocity(Vec2 velocity) {
    // Stored as given; ToBox limits it on the way into the body.
    _velocity = velocity;
    if (_body)
        _body->SetLinearVelocity(ToBox(velocity));
    return *this;
}

float Rigidbody::AngularVelocity() const {
    return _body ? Degrees(_body->GetAngularVelocity()) : _angularVelocity;
}

Rigidbody& Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = Tame(degreesPerSecond);
    if (_body)
        _body->SetAngularVelocity(Radians(_angularVelocity));
    return *this;
}

void Rigidbody::AddForce(Vec2 force) {
    if (_body)
        _body->ApplyForceToCenter(ToBox(force), true);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    // Works without a body too, as the change then lands in the stored velocity. An impulse of 6
    // on a mass of 2 adds 3 units a second, and no spin.
    if (_settings.Type == BodyType::Dynamic)
        SetVelocity(Velocity() + impulse / _settings.Mass);
}

bool Rigidbody::IsAwake() const {
    return _body && _body->IsAwake();
}

void Rigidbody::JoinOrLeave() {
    const bool belongs = IsActiveAndEnabled() && _settings.Simulated;
    if (belongs && !_body) {
        _beforeStep = _shown = NodePose();
        _seenVersion = Node().PlacementVersion();
        _seenPosition = Node().Position();
        _seenRotation = Node().Rotation();
        b2BodyDef definition;
        definition.position = ToBox(Vec2(_shown));
        definition.angle = _shown.z;
        _body = PhysicsWorld::Get().Add(*this, definition);
        // The type must be set before the velocities: the definition leaves the body static, and
        // Box2D ignores velocities given to a static body.
        ApplySettings().SetVelocity(_velocity).SetAngularVelocity(_angularVelocity);
    } else if (!belongs && _body) {
        // Read while the body still exists; from here on the getters answer from these fields.
        _velocity = Velocity();
        _angularVelocity = AngularVelocity();
        PhysicsWorld::Get().Remove(*this);
        _body = nullptr;
    }
    PhysicsWorld::Get().RecheckColliders();
}

Rigidbody& Rigidbody::ApplySettings() {
    if (!_body)
        return *this;
    // A change of type makes Box2D work out the mass from the shapes again, so ApplyMass has to
    // come later.
    _body->SetType(ToBox(_settings.Type));
    _body->SetGravityScale(_settings.GravityScale);
    _body->SetLinearDamping(_settings.LinearDamping);
    _body->SetAngularDamping(_settings.AngularDamping);
    _body->SetAwake(true);
    ApplyMass();
    return *this;
}

// The shapes say how the mass is spread, and the setting how much of it there is.
void Rigidbody::ApplyMass() {
    // Box2D alters the linear velocity of a spinning body when its centre of mass shifts, so it is
    // put back at the end.
    const b2Vec2 velocity = _body->GetLinearVelocity();
    _body->ResetMassData();
    b2MassData spread;
    _body->GetMassData(&spread);
    // Shapes of mass 4 and inertia 2 under a setting of 1 give an inertia of 0.5. Without any mass
    // from shapes there is nothing to scale.
    spread.I = spread.mass > 0 ? spread.I * (_settings.Mass / spread.mass) : 0;
    spread.mass = _settings.Mass;
    _body->SetMassData(&spread);
    _body->SetLinearVelocity(velocity);
}

Rigidbody::Pose Rigidbody::NodePlace() const {
    const Vec3 right = Node().Right();
    return {Vec2(Node().Position()), std::atan2(right.y, right.x)};
}

Rigidbody::Pose Rigidbody::NodePose() const {
    const Pose place = NodePlace();
    return {FromBox(ToBox(Vec2(place))), Tame(place.z)};
}

Rigidbody::Pose Rigidbody::BodyPose() const {
    return {FromBox(_body->GetPosition()), _body->GetAngle()};
}

void Rigidbody::FollowNode() {
    if (std::exchange(_seenVersion, Node().PlacementVersion()) == Node().PlacementVersion())
        return;
    // Only x and y are compared, so a change of z alone does not teleport the body.
    const bool moved = std::exchange(_seenPosition, Vec2(Node().Position())) != _seenPosition;
    const bool turned = std::exchange(_seenRotation, Node().Rotation()) != _seenRotation;
    if (!moved && !turned)
        return;
    // The node is shown a little behind the body, so only what was changed is taken from it.
    const Pose placed = NodePose();
    const Pose pose(moved ? Vec2(placed) : Vec2(BodyPose()), turned ? placed.z : BodyPose().z);
    _body->SetTransform(ToBox(Vec2(pose)), pose.z);
    PhysicsWorld::Get().WakeAround(*_body);
    // The blend now starts at the new pose, not sweeping over from the old one. _shown takes the
    // node's own pose, so PlaceNode still sees where the two differ.
    _beforeStep = pose;
    _shown = placed;
}

void Rigidbody::PlaceNode(float betweenSteps) {
    // At 0 this is _beforeStep and at 1 the body's pose: from x = 2 to x = 4, 0.25 gives 2.5.
    const Pose pose = LerpUnclamped(_beforeStep, BodyPose(), betweenSteps);
    if (pose == _shown)
        return;
    // This replaces the whole rotation, so a node tilted about another axis keeps its tilt until
    // the body turns.
    if (pose.z != _shown.z)
        Node().SetRotation(glm::angleAxis(pose.z, Vec3(0, 0, 1)));
    Node().SetPosition({pose.x, pose.y, Node().Position().z});
    _shown = pose;
    _seenVersion = Node().PlacementVersion();
    _seenPosition = Node().Position();
    _seenRotation = Node().Rotation();
}

} // namespace engine
