/*
 * Derives its random numbers from Bits, which advances a 64-bit state by a fixed step and
 * scrambles the result. The sequence therefore depends on the seed and on the order of calls, and
 * an extra draw shifts all later ones.
 */
#include "engine/base/Random.h"

#include "engine/base/Global.h"

namespace engine {

// SplitMix64: every seed is a good one, and the state is a single number.
std::uint64_t Random::Bits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // Keeps 24 bits, as many as a float holds exactly, so the largest result is 1 - 2^-24 and
    // nothing rounds up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

double Random::Fraction() {
    return static_cast<double>(Bits() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    return static_cast<int>(Range(std::int64_t{min}, std::int64_t{max}));
}

std::int64_t Random::Range(std::int64_t min, std::int64_t max) {
    if (max <= min)
        return min;
    const auto first = static_cast<std::uint64_t>(min);
    // Unsigned arithmetic, since the span may exceed the signed range. From -3 to 2 the span is 5,
    // and a remainder of 4 gives 1.
    return static_cast<std::int64_t>(first + Bits() % (static_cast<std::uint64_t>(max) - first));
}

float Random::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

Vec2 Random::OnUnitCircle() {
    const float angle = Value() * 2 * Pi;
    return {std::cos(angle), std::sin(angle)};
}

Vec2 Random::InsideUnitCircle() {
    const Vec2 direction = OnUnitCircle();
    // The root spreads points evenly by area: a quarter of the draws land within half the radius.
    return direction * std::sqrt(Value());
}

Random& Chance() {
    return Global<Random>();
}

} // namespace engine
