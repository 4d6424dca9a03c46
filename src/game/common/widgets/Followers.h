#pragma once

#include "game/common/math/Providers.h"

// Small components that keep their node in step with something else.
namespace game {

/// Stays on another node of the same canvas.
class FollowUIElementPosition final : public Component {
public:
    Ref<SceneNode> Target;

    void LateUpdate() override;
};

/// Stays upright, or as it was made, however its parents turn.
class KeepWorldRotation final : public Component {
public:
    void OnCreate() override { _rotation = Node().Rotation(); }
    void Update() override { Node().SetRotation(_rotation); }

private:
    Quat _rotation;
};

/// Leans into sideways movement.
class BagTiltController final : public Component {
public:
    /// Degrees for each unit moved in a frame.
    float TiltFactor = 5;
    float MaxTiltAngle = 30;
    float SmoothSpeed = 5;

    void OnCreate() override { _lastX = Node().Position().x; }
    void Update() override;

private:
    float _lastX = 0;
    float _currentAngle = 0;
};

/// Shows a slice of the sprite on its node, like a clock face.
class RadialFill final : public Component {
public:
    float Fill = 1;
    bool Clockwise = true;

    void Update() override;
};

/// A place that can be switched on for things to head to.
class RescueTarget final : public Component {
public:
    PositionProvider Pivot() const { return Node(); }
    bool Enabled() const { return Node().IsActiveSelf(); }
    void Enable() const { Node().SetActive(true); }
    void Disable() const { Node().SetActive(false); }
};

} // namespace game
