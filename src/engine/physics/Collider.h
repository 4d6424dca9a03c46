#pragma once

#include <span>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

/// A shape in its node's space that follows the node's placement and scale. It is part of the nearest Rigidbody at or
/// above the node, and static when there is none. SetEnabled switches it; scaled to nothing, it is not there.
class Collider : public Component, public ContactSignals {
public:
    /// A trigger answers queries and reports contacts, but stops nothing.
    bool IsTrigger() const { return _shape.IsTrigger; }
    Collider& SetTrigger(bool isTrigger);
    /// 0 is ice and 1 rubber; 0.4 by default.
    Collider& SetFriction(float friction);
    /// The share of its speed that it keeps in a bounce; 0 by default.
    Collider& SetBounciness(float bounciness);

    /// Null for a static collider.
    Rigidbody* Body() const;

    /// In the world, by where the node is shown; these also work while it is switched off.
    Rect Bounds() const;
    bool Contains(Vec2 point) const { return ClosestPoint(point) == point; }
    /// `point` itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    enum class Kind { Circle, Polygon, Chain };

    explicit Collider(Kind kind) { _shape.Form = kind; }
    Collider(const Collider& other) : Component(other), ContactSignals(), _shape(other._shape) {}

    /// A circle's one point is its centre.
    void SetShape(std::span<const Vec2> points, float radius = 0);
    std::span<const Vec2> ShapePoints() const { return _shape.Points; }
    float ShapeRadius() const { return _shape.Radius; }

private:
    friend class PhysicsWorld;

    struct Shape {
        Kind Form = Kind::Circle;
        std::vector<Vec2> Points;
        float Radius = 0;
        bool IsTrigger = false;
        float Friction = 0.4f;
        float Bounciness = 0;
    };

    float Project(const Mat4& toSpace, std::vector<Vec2>& points) const;
    void FollowNode(bool recheck);
    void Reshape();
    void ChaseTarget();
    void UpdateFixtures();
    void AddFixture();
    void DropFixtures();
    void Detach();
    Collider& Remake();
    bool IsTouched() const;

    Shape _shape;
    Rigidbody* _rigidbody = nullptr;
    /// The rigidbody's, or one of its own at the origin.
    b2Body* _body = nullptr;
    std::vector<b2Fixture*> _fixtures;
    /// In the body's space: where the points should be, and where the fixtures have them.
    std::vector<Vec2> _target;
    std::vector<Vec2> _applied;
    float _appliedRadius = 0;
    bool _chasing = false;
    bool _changed = true;
    int _layer = 0;
    std::uint32_t _seenVersion = 0;
    std::uint64_t _serial = 0;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f, Vec2 centre = {}) : Collider(Kind::Circle) { Set(radius, centre); }

    float Radius() const { return ShapeRadius(); }
    /// It stays round, and takes the larger of the node's scales.
    void Set(float radius, Vec2 centre = {}) { SetShape({&centre, 1}, radius); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider>(*this); }
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}, Vec2 centre = {}) : Collider(Kind::Polygon) { Set(size, centre); }

    void Set(Vec2 size, Vec2 centre = {});

    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }
};

/// A convex outline, wound either way. Of more than eight corners, those that matter least are left out.
class PolygonCollider final : public Collider {
public:
    explicit PolygonCollider(std::span<const Vec2> outline = {}) : Collider(Kind::Polygon) { SetPoints(outline); }

    std::span<const Vec2> Points() const { return ShapePoints(); }
    void SetPoints(std::span<const Vec2> outline);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<PolygonCollider>(*this); }
};

/// An open line, solid from both sides, whose points may move every frame without its contacts being lost.
/// While something touches it, it follows its points no faster than it can carry that thing along.
class EdgeChainCollider final : public Collider {
public:
    explicit EdgeChainCollider(std::span<const Vec2> points = {}) : Collider(Kind::Chain) { SetPoints(points); }

    std::span<const Vec2> Points() const { return ShapePoints(); }
    void SetPoints(std::span<const Vec2> points) { SetShape(points); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<EdgeChainCollider>(*this); }
};

} // namespace engine
