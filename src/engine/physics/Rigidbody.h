#pragma once

#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

enum class BodyType {
    Static,    ///< Never moves by itself.
    Kinematic, ///< Moves by its velocity, and nothing pushes it.
    Dynamic,
};

/// Has physics move its node in x and y and turn it about z. Its shape is the colliders at and below the node.
/// Placing the node teleports the body. It leaves the world while hidden or not simulated, and keeps its velocities.
class Rigidbody final : public Component, public ContactSignals {
public:
    explicit Rigidbody(BodyType type = BodyType::Dynamic) { _settings.Type = type; }
    Rigidbody(const Rigidbody& other) : Component(other), ContactSignals(), _settings(other._settings) {}

    BodyType Type() const { return _settings.Type; }
    /// Also brings it to a stop, unless it becomes dynamic.
    Rigidbody& SetType(BodyType type);
    /// 1 by default, whatever its size. Piles are steadiest when no body is ten times heavier than another.
    float Mass() const { return _settings.Mass; }
    Rigidbody& SetMass(float mass);
    Rigidbody& SetGravityScale(float scale);
    /// The share of each velocity lost in a second, roughly; usually 0 to 2.
    Rigidbody& SetDamping(float linear, float angular);
    /// Nothing ever passes through a static or kinematic collider. This, at a cost, extends that to dynamic ones.
    Rigidbody& SetContinuous(bool continuous);

    bool IsSimulated() const { return _settings.Simulated; }
    /// While it is not, its colliders neither collide nor answer queries.
    Rigidbody& SetSimulated(bool simulated);

    /// Units a second.
    Vec2 Velocity() const;
    Rigidbody& SetVelocity(Vec2 velocity);
    /// Degrees a second, anticlockwise.
    float AngularVelocity() const;
    Rigidbody& SetAngularVelocity(float degreesPerSecond);

    /// A force acts during the next step; an impulse changes the velocity now.
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);

    /// A body that has come to rest sleeps, and costs nothing until something touches it.
    bool IsAwake() const;

    void OnEnable() override { JoinOrLeave(); }
    void OnDisable() override { JoinOrLeave(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Rigidbody>(*this); }

private:
    friend class Collider;
    friend class PhysicsWorld;

    struct Settings {
        BodyType Type = BodyType::Dynamic;
        float Mass = 1;
        float GravityScale = 1;
        float LinearDamping = 0;
        float AngularDamping = 0.05f;
        bool Continuous = false;
        bool Simulated = true;
    };

    /// x, y and the turn in radians.
    using Pose = Vec3;

    void JoinOrLeave();
    Rigidbody& ApplySettings();
    void ApplyMass();
    /// Where the node stands. A body stands there too, unless that is beyond what the solver can take.
    Pose NodePlace() const;
    /// Where the body would stand for the node: its place within the solver's reach.
    Pose NodePose() const;
    Pose BodyPose() const;
    void FollowNode();
    void PlaceNode(float betweenSteps);

    Settings _settings;
    b2Body* _body = nullptr;
    /// Held here while it is out of the world.
    Vec2 _velocity;
    float _angularVelocity = 0;
    Pose _beforeStep;
    /// The pose last given to the node, and what the node then read as; a difference means that someone moved it.
    Pose _shown;
    Vec2 _seenPosition;
    Quat _seenRotation;
    std::uint32_t _seenVersion = 0;
};

} // namespace engine
