#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

enum class FontWeight : std::uint8_t { Medium, SemiBold, Bold };
enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
/// Middle centres the capitals and figures, which is what looks centred on a button.
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

/// How a text is set. Size is in local units; the outline and the shadow are in ems, so they follow it.
struct TextStyle {
    /// The widest outline that glyphs have room for.
    static constexpr float MaxOutlineWidth = 0.2f;

    float Size = 40;
    FontWeight Weight = FontWeight::SemiBold;
    engine::Color Color;
    engine::Color OutlineColor = engine::Color::Black();
    /// About 0.1 for text that lies on colour.
    float OutlineWidth = 0;
    /// A copy of the outlined text behind it; with the outline's colour and an offset of (0, -0.06), a lip.
    engine::Color ShadowColor = engine::Color::Clear();
    Vec2 ShadowOffset = Vec2(0, -0.06f);
    HorizontalAlign Horizontal = HorizontalAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    /// Breaks lines at spaces and hyphens to keep within the width, and inside a word only when it has to.
    bool Wrap = false;
    /// Above 0, the text shrinks as far as this to fit its box.
    float MinSize = 0;
    /// Multiplies the distance between baselines.
    float LineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
