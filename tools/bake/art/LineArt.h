#pragma once

#include "bake/art/Image.h"

namespace bake {

// Line widths, in pixels of the traced image.
struct Pen {
    float Contour;
    float Detail;
    // Dark patches no wider than this, such as pupils, are filled.
    float Spot;
};

// Redraws flat-coloured art as an illustrator would ink it, and returns the ink's coverage: a line wherever two
// colours meet, a finer one where they barely differ, and a single stroke along a shape too thin to have two sides.
// The image must have been rendered without anti-aliasing.
Plane TraceLines(const Image& flat, const Pen& pen);

} // namespace bake
