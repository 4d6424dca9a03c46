#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "game/Prelude.h"

namespace game::TarrowKit {

/// A mass that follows a target on a spring, with drag, and on a leash.
class VirtualSpring {
public:
    struct Parameters {
        Vec3 StartTargetPosition;
        float Mass = 1;
        float SpringCoef = 25;
        float Drag = 0.25f;
        float MaxDistance = 2;
    };

    enum class ForceMode { Force, Impulse, VelocityChange, Acceleration = 5 };

    explicit VirtualSpring(Parameters parameters)
        : TargetPosition(parameters.StartTargetPosition), _parameters(parameters) {}

    /// It acts in the next step.
    void AddForce(Vec3 force, ForceMode forceMode) { _forcesToAdd.push_back({force, forceMode}); }
    void Move(float deltaTime) { Move(TargetPosition, deltaTime); }
    void Move(Vec3 targetPosition, float deltaTime);
    /// Jumps there, at rest.
    void MoveImmediately(Vec3 targetPosition);

    /// As of the last step.
    Vec3 RawPosition() const { return _last.Position; }
    Vec3 RawOffset() const { return RawPosition() - TargetPosition; }
    Vec3 RawNormalizedOffset() const { return RawOffset() / _parameters.MaxDistance; }
    /// Smooth between steps, and so one step behind.
    Vec3 Position() const;
    Vec3 Offset() const { return Position() - TargetPosition; }
    Vec3 NormalizedOffset() const { return Offset() / _parameters.MaxDistance; }

    Vec3 Velocity;
    Vec3 TargetPosition;

private:
    struct Force {
        Vec3 Value;
        ForceMode Mode;
    };

    struct Step {
        Vec3 Position;
        double At = Time::Now();
    };

    void Apply(Force force, float deltaTime);

    Parameters _parameters;
    Step _last;
    Step _penultimate;
    std::vector<Force> _forcesToAdd;
};

} // namespace game::TarrowKit
