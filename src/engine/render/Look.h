#pragma once

#include <cstdint>

#include "engine/base/Color.h"

namespace engine {

/// What a sprite seems to be made of.
enum class Finish : std::uint8_t {
    Plain,
    /// These three are for line art: its white becomes the material and its black is printed on it.
    Cardboard,
    Foil,
    Gold,
    /// Domed and glossy, with a thin shadow of its own: a sticker that has been stuck. Needs a field.
    Raised,
    /// Drained to pale paper with a pencil edge: a sticker in a picture that is not finished.
    Uncoloured,
};

/// How a sprite is shaded. It travels with the vertices, so any number of looks cost no draw call.
/// Widths are in the units of the sprite's distance field, which reaches 0.5 to either side of the silhouette.
struct Look {
    static constexpr float UsualOutlineWidth = 0.1625f;
    /// Of the white border that is baked into a sticker.
    static constexpr float DieCutWidth = 0.26f;

    /// The silhouette alone, blurred: for a copy of a sprite that lies behind it.
    static constexpr Look Shadow(Color color = Color::Black().WithAlpha(0.25f), float softness = 0.12f) {
        return {.Fill = true, .MainColor = color, .Grow = DieCutWidth, .Softness = softness};
    }

    engine::Finish Finish = engine::Finish::Plain;
    /// Swaps light and dark.
    bool Invert = false;
    /// Adds light to what is behind instead of covering it.
    bool Additive = false;
    /// The silhouette in MainColor instead of the artwork. Without a field, the artwork's alpha gives the shape.
    bool Fill = false;
    /// A band round the silhouette, in place of whatever the artwork has there. Needs a field.
    bool Outline = false;
    /// Makes that band a pen line, half as wide, that runs along the edge itself.
    bool InnerOutline = false;
    /// Multiplies the artwork, or is the colour of the fill.
    Color MainColor;
    Color OutlineColor;
    float OutlineWidth = UsualOutlineWidth;
    /// Moves the silhouette's edge outwards.
    float Grow = 0;
    /// Blurs that edge this far to either side.
    float Softness = 0;
    /// Where a streak of light is on its way across: it enters at 0 and has left at 1.
    float Shine = 0;
    /// 0 is grey, as for something disabled.
    float Saturation = 1;
    /// 1 washes the colours out to white.
    float Flash = 0;

    bool operator==(const Look&) const = default;
};

} // namespace engine
