#pragma once

#include "bake/art/Grid.h"

#include <cstdint>

namespace bake {

// Red, green, blue and straight alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Pixel() = default;
    constexpr Pixel(auto red, auto green, auto blue, auto alpha)
        : r(static_cast<uint8_t>(red)), g(static_cast<uint8_t>(green)), b(static_cast<uint8_t>(blue)),
          a(static_cast<uint8_t>(alpha)) {}

    bool operator==(const Pixel&) const = default;
};

using Image = Grid<Pixel>;
// A distance in pixels, or a coverage from 0 to 1.
using Plane = Grid<float>;
// Non-zero where something is.
using Mask = Grid<uint8_t>;

inline constexpr Pixel White{255, 255, 255, 255};

Pixel Mix(Pixel from, Pixel to, float amount);
Mask Silhouette(const Image& image);

// Each result pixel is the mean of the area that it covers.
Plane Shrink(const Plane& plane, int width, int height);

// One colour, as opaque as the coverage says.
Image Paint(const Plane& coverage, Pixel color);
// Both images have the same size.
Image Over(const Image& top, Image bottom);
// Gives transparent pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
Image Bleed(Image image);

} // namespace bake
