#include "engine/base/Math.h"

#include <limits>

namespace engine {
namespace {

float WrapDegrees(float radians) {
    const float degrees = Degrees(radians);
    constexpr float Noise = 1e-4f; // Keeps a hair below zero from reading as 360.
    return degrees < -Noise ? degrees + 360.0f : std::max(degrees, 0.0f);
}

} // namespace

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) * glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) *
           glm::angleAxis(Radians(degrees.z), Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float cosX = std::hypot(m[2][0], m[2][2]);
    const float x = std::atan2(-m[2][1], cosX);
    // Looking straight up or down, y and z are the same axis: y takes the whole turn.
    if (cosX < 1e-4f)
        return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0.0f};
    return {WrapDegrees(x), WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

} // namespace engine
