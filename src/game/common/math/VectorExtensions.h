/*
 * Helpers take their vector by value, so the caller's own stays unchanged. FloorToInt, CeilToInt
 * and RoundToInt share the loop in ToInts and differ only in the engine function that they pass to
 * it.
 */
#pragma once

#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "game/Prelude.h"

/// Component-wise helpers for vectors of any length.
namespace game::VectorExtensions {

template <class Vector>
Vector Abs(Vector v) {
    return glm::abs(v);
}

// Each component widens from float to double on its way into convert, which loses nothing.
template <glm::length_t N>
glm::vec<N, int> ToInts(glm::vec<N, float> v, int (*convert)(double)) {
    glm::vec<N, int> result;
    for (glm::length_t i = 0; i < N; ++i)
        result[i] = convert(v[i]);
    return result;
}

auto FloorToInt(auto v) {
    return ToInts(v, engine::FloorToInt);
}
auto CeilToInt(auto v) {
    return ToInts(v, engine::CeilToInt);
}
auto RoundToInt(auto v) {
    return ToInts(v, engine::RoundToInt);
}

auto WithX(auto v, float x) {
    v.x = x;
    return v;
}
auto WithY(auto v, float y) {
    v.y = y;
    return v;
}
inline Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
inline Vec3 AddX(Vec3 v, float x) {
    return v + Vec3(x, 0, 0);
}
inline Vec3 AddY(Vec3 v, float y) {
    return v + Vec3(0, y, 0);
}
inline Vec3 AddZ(Vec3 v, float z) {
    return v + Vec3(0, 0, z);
}
// The second component moves to z and y becomes 0: (3, 5) gives (3, 0, 5).
inline Vec3 YtoZ(Vec2 v) {
    return {v.x, 0, v.y};
}

/// Between x and y.
inline float GetRandom(Vec2 v) {
    return Chance().Range(v.x, v.y);
}

} // namespace game::VectorExtensions
