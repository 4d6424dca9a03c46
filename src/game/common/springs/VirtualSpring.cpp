/*
 * Steps a mass after its target: Move turns the spring, the drag and the queued forces into
 * velocity, then velocity into a new position. Position blends the last two steps for drawing
 * between them.
 */
#include "game/common/springs/VirtualSpring.h"

namespace game::TarrowKit {

void VirtualSpring::Move(Vec3 targetPosition, float deltaTime) {
    TargetPosition = targetPosition;
    _penultimate = _last;
    Apply({-RawOffset() * _parameters.SpringCoef, ForceMode::Force}, deltaTime);
    if (const float speed = glm::length(Velocity); speed > 0 && deltaTime > 0) {
        const float drag = std::clamp(_parameters.Drag * speed * speed, 0.0f, speed / deltaTime);
        Apply({-Velocity / speed * drag, ForceMode::Force}, deltaTime);
    }
    for (const Force& force : _forcesToAdd)
        Apply(force, deltaTime);
    _forcesToAdd.clear();
    // The leash is measured from the target: at MaxDistance 2, a mass that would be 5 away is put
    // 2 away in the same direction.
    _last = {MoveTowards(TargetPosition, _last.Position + Velocity * deltaTime, _parameters.MaxDistance)};
}

void VirtualSpring::MoveImmediately(Vec3 targetPosition) {
    TargetPosition = targetPosition;
    Velocity = {};
    _last = _penultimate = {targetPosition};
}

Vec3 VirtualSpring::Position() const {
    // MoveImmediately gives both steps one time stamp, hence the guard against 0.
    const double step = _last.At - _penultimate.At;
    return Lerp(_penultimate.Position, _last.Position,
                step > 0 ? static_cast<float>((Time::Now() - _last.At) / step) : 0);
}

void VirtualSpring::Apply(Force force, float deltaTime) {
    // On a mass of 2, an Impulse of 6 adds 3 to the velocity, and a Force of 6 over 0.5 seconds
    // adds 1.5.
    if (force.Mode == ForceMode::Force || force.Mode == ForceMode::Impulse)
        force.Value /= _parameters.Mass;
    if (force.Mode == ForceMode::Force || force.Mode == ForceMode::Acceleration)
        force.Value *= deltaTime;
    Velocity += force.Value;
}

} // namespace game::TarrowKit
