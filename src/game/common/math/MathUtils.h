#pragma once

#include <cstdint>
#include <numeric>

#include "engine/base/Math.h"
#include "engine/base/Numeric.h"
#include "game/common/math/ConvertToIntSafe.h"

namespace game {

enum class RoundMode { Floor, Round, Ceil };

namespace MathUtils {

/// Halves round away from zero.
inline int RoundToInt(double value) {
    return engine::Saturate(value < 0 ? value - 0.5 : value + 0.5);
}
/// Round takes halves to the even neighbour.
int RoundToInt(float value, RoundMode roundMode);
inline double Repeat(double value, double length) {
    return value - std::floor(value / length) * length;
}
inline float Floor0(float value) {
    return std::floor(value);
}
inline float Floor1(float value) {
    return std::floor(value * 10) / 10;
}

using engine::LerpUnclamped;
constexpr float InverseLerpUnclamped(float from, float to, float value) {
    return from == to ? 0 : (value - from) / (to - from);
}

// From one range to another. An empty range gives the start of the new one.
constexpr float InterpolateTo01(float v, float oldMin, float oldMax) {
    return engine::InverseLerp(oldMin, oldMax, v);
}
constexpr float InterpolateFrom01(float v, float newMin, float newMax) {
    return engine::Lerp(newMin, newMax, v);
}
constexpr float Interpolate(float v, float oldMin, float oldMax, float newMin, float newMax) {
    return InterpolateFrom01(InterpolateTo01(v, oldMin, oldMax), newMin, newMax);
}
constexpr float InterpolateUnclampedTo01(float v, float oldMin, float oldMax) {
    return InverseLerpUnclamped(oldMin, oldMax, v);
}
constexpr float InterpolateUnclampedFrom01(float v, float newMin, float newMax) {
    return LerpUnclamped(newMin, newMax, v);
}
constexpr float InterpolateUnclamped(float v, float oldMin, float oldMax, float newMin, float newMax) {
    return InterpolateUnclampedFrom01(InterpolateUnclampedTo01(v, oldMin, oldMax), newMin, newMax);
}

/// Its sign is that of the last remainder.
template <std::signed_integral T>
constexpr T GCD(T a, T b) {
    return b == 0 ? a : b == -1 ? b : GCD(b, a % b);
}

template <std::signed_integral T>
constexpr T LCM(T a, T b) {
    return std::lcm(a, b);
}

/// Digits count from 0 at the right, and both ends are included.
int ExtractDigits(int number, int startDigitFromRight, int endDigitFromRight);
inline int ExtractDigit(int number, int digit) {
    return ExtractDigits(number, std::max(digit, 0), std::max(digit, 0));
}
/// Wraps at 32 bits.
int Pow(int number, int exponent);

} // namespace MathUtils
} // namespace game
