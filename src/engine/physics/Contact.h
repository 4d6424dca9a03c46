#pragma once

#include <array>
#include <span>

#include "engine/base/Math.h"
#include "engine/base/Signal.h"

namespace engine {

class Collider;
class Rigidbody;

/// Two colliders touching, as one of them sees it. A handle tests false when its object has been destroyed since.
struct Contact {
    static constexpr int MaxPoints = 8;

    Ref<Collider> Own;
    Ref<Collider> Other;
    /// Empty, and 0, when the other collider has no body.
    Ref<Rigidbody> OtherBody;
    float OtherMass = 0;
    /// The other's velocity less one's own. As a contact begins it is the one from before the impact.
    Vec2 RelativeVelocity;

    /// In the world. There are none for a trigger or when the contact has ended.
    std::span<const Vec2> Points() const { return std::span(PointStore).first(PointCount); }
    float RelativeSpeed() const { return glm::length(RelativeVelocity); }

    std::array<Vec2, MaxPoints> PointStore;
    int PointCount = 0;
};

/// The contacts of a collider, or of all colliders of a body. They are raised after each step, once for each pair of
/// colliders, so a handler may change or destroy anything.
struct ContactSignals {
    Signal<const Contact&> OnContactBegan;
    /// After every step in which the two touch, unless both are at rest.
    Signal<const Contact&> OnContactStay;
    Signal<const Contact&> OnContactEnded;
};

} // namespace engine
