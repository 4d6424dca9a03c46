/*
 * Solves a damped spring in closed form, giving four coefficients that carry offset and velocity
 * across one step. The damping ratio picks one of three solutions, Spring::Calc applies the
 * result, and DeltaTimeOf supplies the step length for the handlers.
 */
#include "game/common/springs/Spring.h"

#include <stdexcept>

#include "engine/base/Time.h"

namespace game {
namespace {

using Step = Spring::DampedSpringMotionParams;

// Also the half-width of the band around damping 1 that goes to CriticallyDamped: there spread and
// swing near 0, and the other two solutions divide by them.
constexpr float Epsilon = 0.0001f;

Step OverDamped(float t, float frequency, float damping) {
    const float spread = frequency * std::sqrt(damping * damping - 1);
    const float fast = -frequency * damping - spread;
    const float slow = -frequency * damping + spread;
    const float slowDecay = std::exp(slow * t);
    const float fastPart = std::exp(fast * t) / (2 * spread);
    const float slowPart = slowDecay / (2 * spread);
    // At t = 0 both parts are equal and this comes to 1, 0, 0, 1, which changes nothing.
    return {slowDecay + slow * (fastPart - slowPart), slowPart - fastPart,
            slow * (fast * fastPart - slow * slowPart + slowDecay), slow * slowPart - fast * fastPart};
}

Step UnderDamped(float t, float frequency, float damping) {
    // With frequency 15 and damping 0.35, swing is about 14.05 and friction is 5.25.
    const float swing = frequency * std::sqrt(1 - damping * damping);
    const float friction = frequency * damping;
    const float sine = std::exp(-friction * t) * std::sin(swing * t);
    const float cosine = std::exp(-friction * t) * std::cos(swing * t);
    const float lag = friction * sine / swing;
    return {cosine + lag, sine / swing, -swing * sine - friction * lag, cosine - lag};
}

Step CriticallyDamped(float t, float frequency) {
    const float decay = std::exp(-frequency * t);
    const float lag = frequency * t * decay;
    return {decay + lag, t * decay, -frequency * lag, decay - lag};
}

} // namespace

Step Spring::CalcDampedSpringMotionParams(float deltaTime, float angularFrequency, float dampingRatio) {
    // Without stiffness the default coefficients keep both position and velocity as they were.
    if (angularFrequency < Epsilon)
        return {};
    if (dampingRatio > 1 + Epsilon)
        return OverDamped(deltaTime, angularFrequency, dampingRatio);
    if (dampingRatio < 1 - Epsilon)
        return UnderDamped(deltaTime, angularFrequency, std::max(dampingRatio, 0.0f));
    return CriticallyDamped(deltaTime, angularFrequency);
}

float DeltaTimeOf(SpringUpdateMode mode) {
    switch (mode) {
    case SpringUpdateMode::DeltaTime: return Time::Delta();
    case SpringUpdateMode::UnscaledDeltaTime: return Time::UnscaledDelta();
    case SpringUpdateMode::FixeDeltaTime: return Time::FixedStep;
    case SpringUpdateMode::FixedUnscaledDeltaTime:
        // At scale 0.5 a step counts as two FixedSteps; at scale 0 there is nothing to divide by.
        return Time::Scale() > 0 ? Time::FixedStep / Time::Scale() : Time::FixedStep;
    }
    throw std::out_of_range("Mode");
}

} // namespace game
