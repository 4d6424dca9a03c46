#pragma once

#include "bake/art/Geometry.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace bake {

// A baked image and what the game must know to draw it.
struct Sprite {
    // Both are WebP; the field may be empty.
    std::string Image;
    std::string Field;
    glm::ivec2 Size{0};
    float PixelsPerUnit = 100;
    std::optional<Point> Pivot;
    // Left, bottom, right and top, in pixels.
    std::optional<std::array<int, 4>> Border;
    Polygon Collider;
};

using Sprites = std::map<std::string, Sprite>;

} // namespace bake
