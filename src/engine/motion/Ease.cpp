/*
 * Holds the easing curves as plain functions and looks them up by enum value. Mirror and Both
 * derive most of the out and in-out forms from an ease-in, taking it as a template argument so
 * that each result is still a plain function pointer. The order of the table must match the Ease
 * enum, whose values are its indexes.
 */
#include "engine/motion/Ease.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

constexpr double HalfTurn = std::numbers::pi;
constexpr float Overshoot = 1.70158f;

template <int Degree>
float Power(float t) {
    return static_cast<float>(std::pow(t, Degree));
}

float Sine(float t) {
    return static_cast<float>(1 - std::cos(t * HalfTurn / 2));
}

float Expo(float t) {
    // The formula alone gives 2^-10 at 0, about 0.001, so the start is set exactly.
    return t == 0 ? 0.0f : static_cast<float>(std::exp2(10.0 * t - 10));
}

float Circ(float t) {
    // The max keeps a `t` slightly above 1 from giving the root of a negative number.
    return 1 - std::sqrt(std::max(1 - t * t, 0.0f));
}

float Wobble(float t, double phase, double period) {
    // The formula misses 0 at the start: with phase 10.75 and period 3 it gives about -0.0005.
    if (t == 0 || t == 1)
        return t;
    return static_cast<float>(-std::exp2(10.0 * t - 10) * std::sin((10.0 * t - phase) * 2 * HalfTurn / period));
}

float Elastic(float t) {
    return Wobble(t, 10.75, 3);
}
float SlowElastic(float t) {
    return Wobble(t, 11.125, 4.5);
}

float PullBack(float t, float overshoot) {
    // Negative until `t` reaches overshoot / (overshoot + 1), about 0.63 for Overshoot, and 1 at
    // the end.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Back(float t) {
    return PullBack(t, Overshoot);
}
float FarBack(float t) {
    return PullBack(t, Overshoot * 1.525f);
}

float OutBounce(float t) {
    constexpr float Span = 2.75f;
    // One parabola per bounce, with `floor` as its lowest point. Neighbours meet at 1: at t = 1 /
    // 2.75 the first gives 1 and the second 0.25 + 0.75.
    const auto arc = [t](float middle, float floor) { return 7.5625f * Power<2>(t - middle / Span) + floor; };
    if (t < 1 / Span)
        return arc(0, 0);
    if (t < 2 / Span)
        return arc(1.5f, 0.75f);
    return t < 2.5f / Span ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

template <EasingFunction Curve>
float Mirror(float t) {
    return 1 - Curve(1 - t);
}

template <EasingFunction In>
float Both(float t) {
    // Runs `In` at double speed to the halfway point, then its mirror image. With Power<2>, 0.25
    // gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

float OutQuad(float t) {
    return (2 - t) * t;
}

// clang-format off
constexpr EasingFunction Curves[] = {
    Power<1>,
    Power<2>,          OutQuad,          Both<Power<2>>,
    Power<3>,          Mirror<Power<3>>, Both<Power<3>>,
    Power<4>,          Mirror<Power<4>>, Both<Power<4>>,
    Power<5>,          Mirror<Power<5>>, Both<Power<5>>,
    Sine,              Mirror<Sine>,     Both<Sine>,
    Expo,              Mirror<Expo>,     Both<Expo>,
    Circ,              Mirror<Circ>,     Both<Circ>,
    Elastic,           Mirror<Elastic>,  Both<SlowElastic>,
    Back,              Mirror<Back>,     Both<FarBack>,
    Mirror<OutBounce>, OutBounce,        Both<Mirror<OutBounce>>,
};
// clang-format on

} // namespace

EasingFunction GetEasingFunction(Ease easingType) {
    // A negative value turns into a huge index, so the single check below covers both ends.
    const auto index = static_cast<std::size_t>(easingType);
    if (index >= std::size(Curves))
        throw std::out_of_range("easingType");
    return Curves[index];
}

} // namespace engine
