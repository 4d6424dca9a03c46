#pragma once

#include "bake/art/Geometry.h"
#include "bake/art/Image.h"

#include <string>

namespace bake {

// The margin round a sticker's drawing, and the reach of its distance field, as a part of the image's longer side.
inline constexpr float FieldSpread = 1.0f / 12;
// A sticker image's longer side is a multiple of this, so that all its forms cover exactly the same rectangle.
inline constexpr int StickerPixelStep = 48;

// Every form of one sticker, over the same rectangle.
struct StickerArt {
    Image Color;
    Image Line;
    Image Bare;
    Image Field;
    // About the centre, y up, with the image's longer side 1 long.
    Polygon Collider;
};

// `bounds` encloses what the elements draw. Only Bare grows with `pixels`: the others are never seen large.
StickerArt CutSticker(const std::string& elements, const Box& bounds, int pixels);
// A square image that the drawing and its die-cut border fill.
Image CutIcon(const std::string& elements, const Box& bounds, int pixels);

} // namespace bake
