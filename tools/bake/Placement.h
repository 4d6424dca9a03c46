#pragma once

#include "bake/Entry.h"
#include "bake/art/Figure.h"

#include <memory>

namespace bake {

// A piece of vector art with its colours settled.
struct Drawing {
    std::string Name;
    // SVG elements, without a root.
    std::string Elements;
    Box View;
    bake::Figure Figure;
};

// A drawing in a scene, written "drawing size place [flip] [turn=degrees] [colours]". Lengths are in scene units.
struct Placement {
    Entry Source;
    std::shared_ptr<const bake::Drawing> Drawing;
    // The drawing's longer side.
    float Size = 0;
    // Empty when the author gave the exact place.
    std::string Zone;
    // Given as "zone@x" to leave only the height to the baker.
    std::optional<float> FixedX;
    // The middle of the drawing's bottom edge, before it is turned about its centre.
    Point Foot{0};
    bool Flip = false;
    // Clockwise degrees.
    float Turn = 0;

    Point Extent() const { return Drawing->Figure.Extent() * Size; }
    Point Centre() const { return Foot - Point(0, Extent().y / 2); }
    Polygon Hull() const;
    bool Covers(Point point) const;
    // An SVG transform from figure space to the scene.
    std::string Transform() const;
    std::string ToSvg() const;
};

} // namespace bake
