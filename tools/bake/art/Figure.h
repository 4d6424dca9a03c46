#pragma once

#include "bake/art/Geometry.h"
#include "bake/art/Image.h"

#include <array>
#include <string>

namespace bake {

// What composing a picture needs to know about a drawing. It is plain bytes, so that the cache can hold it.
// "Figure space" has the middle of the drawing's bounds at the origin, their longer side 1 long, and y down.
struct Figure {
    static constexpr int Cells = 48;
    static constexpr size_t HullCorners = 8;

    // In the drawing's own coordinates.
    Box Bounds;
    // In figure space; only the first HullSize count.
    std::array<Point, HullCorners> Hull{};
    uint32_t HullSize = 0;
    // Coverage over the unit square of figure space.
    std::array<uint8_t, Cells * Cells> Body{};
    std::array<uint8_t, Cells * Cells> Lines{};

    // The size of the bounds in figure space.
    Point Extent() const { return Bounds.Size() / Bounds.LongerSide(); }
    bool Covers(Point point) const;
};

// Throws std::runtime_error when the elements draw nothing inside the view.
Figure MeasureFigure(const std::string& elements, const Box& view);
// How alike two drawings' line art is, mirrored or not: 1 for the same, about 0 for unrelated.
float Likeness(const Figure& first, const Figure& second);
// The centres of each row's first and last set cell, which is all that a convex hull needs.
Polygon RowEnds(const Mask& mask);

} // namespace bake
