#pragma once

#include <cstdint>

#include "engine/render/Look.h"

namespace engine {

/// How a sprite covers a rectangle: stretched, stretched between its borders, or repeated from the bottom left.
enum class DrawMode : std::uint8_t { Simple, Sliced, Tiled };

enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial };
enum class FillOrigin : std::uint8_t { Left, Right, Bottom, Top };

/// Shows only part of a sprite, as for a bar or a clock face. A radial fill always draws in the Simple mode.
struct PartialFill {
    FillMethod Method = FillMethod::None;
    float Amount = 1;
    /// The side that it grows from; one that does not suit the method counts as Left or Bottom.
    FillOrigin Origin = FillOrigin::Left;
    bool Clockwise = true;

    bool operator==(const PartialFill&) const = default;
};

/// All that decides how a sprite is drawn into a rectangle.
struct SpriteStyle {
    Color Tint;
    Look Looks;
    DrawMode Mode = DrawMode::Simple;
    /// Local units to one unit of the sprite, for borders and tiles: 100 in the UI. Borders shrink to fit.
    float BorderScale = 1;
    PartialFill Fill;
    /// Mirrors the picture within the rectangle.
    bool FlipX = false;
    bool FlipY = false;

    bool operator==(const SpriteStyle&) const = default;
};

} // namespace engine
