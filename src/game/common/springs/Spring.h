#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "game/Prelude.h"

namespace game {

/// The exact step of a damped oscillator, which is stable for any frame time.
namespace Spring {

/// How the new position and velocity follow from the old ones. As it starts, nothing moves.
struct DampedSpringMotionParams {
    float PosPosCoef = 1;
    float PosVelCoef = 0;
    float VelPosCoef = 0;
    float VelVelCoef = 1;
};

DampedSpringMotionParams CalcDampedSpringMotionParams(float deltaTime, float angularFrequency, float dampingRatio);

/// For a number, a vector or a rotation, which counts as four numbers and is not normalised.
template <class T>
void Calc(T& position, T& velocity, const T& equilibriumPosition, float deltaTime, float angularFrequency,
          float dampingRatio) {
    const DampedSpringMotionParams step = CalcDampedSpringMotionParams(deltaTime, angularFrequency, dampingRatio);
    const T offset = position - equilibriumPosition;
    position = equilibriumPosition + offset * step.PosPosCoef + velocity * step.PosVelCoef;
    velocity = offset * step.VelPosCoef + velocity * step.VelVelCoef;
}

} // namespace Spring

enum class SpringUpdateMode : std::uint8_t { DeltaTime, UnscaledDeltaTime, FixeDeltaTime, FixedUnscaledDeltaTime };

/// Throws std::out_of_range for a value that names no mode.
float DeltaTimeOf(SpringUpdateMode mode);

struct SpringParams {
    /// Radians a second.
    float Frequency = 15;
    /// Below 1 it swings, and above 1 it creeps.
    float Damping = 0.35f;
};

/// A value on a spring towards its goal. Call Update once a frame.
template <class T>
struct SpringBaseHandler : SpringParams {
    explicit SpringBaseHandler(SpringParams params = {}, SpringUpdateMode mode = {})
        : SpringParams(params), Mode(mode) {}

    void Apply(SpringParams params) { SpringParams::operator=(params); }
    float DeltaTime() const { return DeltaTimeOf(Mode); }
    void Update() { Spring::Calc(Value, Velocity, GoalValue, DeltaTime(), Frequency, Damping); }

    SpringUpdateMode Mode;
    T Value{};
    T Velocity = T{} * 0.0f; // A rotation does not start as zero.
    T GoalValue{};
};

using SpringFloatHandler = SpringBaseHandler<float>;
using SpringVector2Handler = SpringBaseHandler<Vec2>;
using SpringVector3Handler = SpringBaseHandler<Vec3>;
using SpringVector4Handler = SpringBaseHandler<Vec4>;
using SpringQuaternionHandler = SpringBaseHandler<Quat>;

} // namespace game
