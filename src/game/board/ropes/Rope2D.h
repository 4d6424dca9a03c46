#pragma once

#include <array>

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace engine {
struct Contact;
class EdgeChainCollider;
class LineRenderer;
} // namespace engine

namespace game {

/// A rope between two anchors: a chain of points that sags, carries what lands on it, and can snap in the middle.
class Rope2D final : public Component {
public:
    static constexpr int SegmentCount = 20;

    /// These take effect at InitializeRope.
    void SetStartPosition(Vec3 position) { _startAnchor = position; }
    void SetEndPosition(Vec3 position) { _endAnchor = position; }
    /// Between the anchors.
    float GetRopeLong() const { return glm::distance(_startAnchor, _endAnchor); }
    /// Keeps the slack in proportion after the anchors have moved from that far apart.
    void Compensation(float prevLong);
    /// Hangs it up, at rest.
    void InitializeRope();

    /// From 0 at the start anchor to 1 at the end.
    Vec2 GetRopePosition(float t) const;
    void ApplyImpulse(Vec3 position);
    void Break();

    void Update() override;

private:
    friend void LayOut(Rope2D& rope);

    using Points = std::array<Vec2, SegmentCount + 1>;

    void Simulate(float seconds);
    bool IsStill() const;
    void ApplyConstraints();
    void UpdateRenderers() const;
    void UpdateCollider();
    void OnHit(const Contact& contact);
    void Kick(const Contact& contact, float power);

    Ref<LineRenderer> _wholeLR;
    Ref<LineRenderer> _leftLR;
    Ref<LineRenderer> _rightLR;
    Ref<EdgeChainCollider> _collider;
    Vec2 _startAnchor{-2.495f, 0};
    Vec2 _endAnchor{2.495f, 0};
    float _ropeLength = 5;

    Points _currentPositions;
    Points _previousPositions;
    /// In the node's space.
    Points _colliderPoints;
    std::array<float, SegmentCount + 1> _collisionAccels{};
    bool _isHung = false;
    /// Costs nothing until it is touched again.
    bool _isResting = false;
    bool _isBroken = false;
};

} // namespace game
