#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is x right, y up and z away from the viewer, so a camera at rest looks along +z. Angles are degrees, and a
// positive turn about z is anticlockwise on screen. Vectors start as zero and rotations as the identity.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180.0f);
}

constexpr float Degrees(float radians) {
    return radians * (180.0f / Pi);
}

/// NaN counts as 0.
constexpr float Clamp01(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Equal but for the last bits of a float.
bool Approximately(float a, float b);

/// The direction of `vector`, or zero when it is too short to have one.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0.0f);
}

/// Steps at most `maxDistance` from `current` towards `target`.
template <class T>
T MoveTowards(const T& current, const T& target, float maxDistance) {
    const float distance = glm::length(target - current);
    return distance <= maxDistance || distance == 0.0f ? target
                                                       : current + (target - current) * (maxDistance / distance);
}

/// One step of a critically damped follow that arrives in about `smoothSeconds`. The caller keeps `velocity`.
template <class T>
T SmoothDamp(const T& current, const T& target, T& velocity, float smoothSeconds, float deltaSeconds) {
    const float frequency = 2.0f / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-frequency * deltaSeconds);
    const T offset = current - target;
    const T drift = (velocity + offset * frequency) * deltaSeconds;
    velocity = (velocity - drift * frequency) * decay;
    return target + (offset + drift) * decay;
}

/// The rotation that turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(Quat rotation);

/// A point or a scale given as a 3-vector, a 2-vector or loose numbers. Only a parameter type.
template <int DefaultZ>
struct Widened : Vec3 {
    Widened(Vec3 value) : Vec3(value) {}
    Widened(Vec2 value) : Vec3(value, DefaultZ) {}
    Widened(float x, float y, float z = DefaultZ) : Vec3(x, y, z) {}
    Widened(float uniform) requires(DefaultZ == 1) : Vec3(uniform) {}
};
using Point = Widened<0>;
using ScaleFactors = Widened<1>;

/// An upright rectangle, y up.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

    Vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    /// The point at a fraction of the width and height.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    Rect Grown(Vec2 margin) const { return {Min - margin, Max + margin}; }

    bool operator==(const Rect&) const = default;
};

} // namespace engine
