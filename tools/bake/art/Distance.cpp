/*
 * Computes exact distances in two passes: first each column finds its nearest set cell, then each
 * row combines those results through the lower envelope of parabolas. SignedDistance runs this on
 * the mask and on its inverse, and Within turns distances into soft-edged coverage.
 */
#include "bake/art/Distance.h"

#include <cmath>

namespace bake {
namespace {

// Stands for 'no set cell in this column', so it must exceed any real distance in an image.
constexpr float Far = 1e5f;

Plane DistanceAlongColumns(const Mask& mask) {
    Plane plane = mask.Map([](uint8_t set) { return set ? 0.0f : Far; });
    const auto stride = static_cast<size_t>(mask.Width);
    for (size_t i = stride; i < plane.Size(); ++i)
        plane[i] = std::min(plane[i], plane[i - stride] + 1);
    // The first sweep only knows the set cells above; this one, from the last row but one upwards,
    // adds those below.
    for (size_t i = plane.Size() - stride; i-- > 0;)
        plane[i] = std::min(plane[i], plane[i + stride] + 1);
    return plane;
}

// One of the parabolas whose lower envelope is a row's squared distance.
struct Parabola {
    double Column;
    double Height;
    // The column from which this parabola lies below the ones before it.
    double LowestFrom;
};

void SpreadAlongRow(Plane& plane, int y, std::vector<Parabola>& envelope) {
    envelope.clear();
    for (int x = 0; x < plane.Width; ++x) {
        // A column without a set cell can never hold the nearest one.
        if (plane(x, y) >= Far)
            continue;
        Parabola next{static_cast<double>(x), plane(x, y) * plane(x, y), -Far};
        while (!envelope.empty()) {
            const Parabola& last = envelope.back();
            // Where the two parabolas cross: with both heights 0, columns 0 and 4 cross at (16 -
            // 0) / 8 = 2. If that is no later than where the last one took over, the last is
            // nowhere lowest and goes.
            next.LowestFrom = (next.Height + next.Column * next.Column - last.Height - last.Column * last.Column) /
                              (2 * (next.Column - last.Column));
            if (next.LowestFrom > last.LowestFrom)
                break;
            envelope.pop_back();
        }
        envelope.push_back(next);
    }
    if (envelope.empty())
        return;
    size_t lowest = 0;
    for (int x = 0; x < plane.Width; ++x) {
        // The starts increase along the envelope, so `lowest` only moves forward and the row takes
        // linear time.
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].LowestFrom < x)
            ++lowest;
        const double across = x - envelope[lowest].Column;
        plane(x, y) = std::sqrt(static_cast<float>(across * across + envelope[lowest].Height));
    }
}

} // namespace

Plane DistanceTo(const Mask& mask) {
    Plane plane = DistanceAlongColumns(mask);
    std::vector<Parabola> envelope;
    for (int y = 0; y < plane.Height; ++y)
        SpreadAlongRow(plane, y, envelope);
    return plane;
}

Plane SignedDistance(const Mask& mask) {
    const Plane outside = DistanceTo(mask);
    Plane result = DistanceTo(mask.Map([](uint8_t set) -> uint8_t { return !set; }));
    for (size_t i = 0; i < result.Size(); ++i)
        result[i] = mask[i] ? result[i] - 0.5f : 0.5f - outside[i];
    return result;
}

Plane Within(const Plane& distance, float radius) {
    // Coverage falls over one pixel: with a radius of 3, distance 2.5 gives 1, 3 gives 0.5 and 3.5
    // gives 0.
    return distance.Map([radius](float value) { return std::clamp(radius - value + 0.5f, 0.0f, 1.0f); });
}

} // namespace bake
