#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/Math.h"

namespace engine {

/// A seedable generator that gives the same numbers on every machine. All of the game's chance comes from Chance().
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    void Seed(std::uint64_t seed) { _state = seed; }

    std::uint64_t Bits();
    /// From 0 up to but not including 1.
    float Value();
    double Fraction();
    /// From `min` up to but not including `max`; `min` when the range is empty or reversed.
    int Range(int min, int max);
    std::int64_t Range(std::int64_t min, std::int64_t max);
    /// Between the two ends, in either order.
    float Range(float min, float max);
    Vec2 OnUnitCircle();
    Vec2 InsideUnitCircle();

    template <class Items>
    void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i)
            std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    std::uint64_t _state;
};

/// The one source of chance, which the host seeds.
Random& Chance();

} // namespace engine
