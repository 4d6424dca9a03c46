#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// One character of a font, measured in ems from the pen on the baseline.
struct Glyph {
    float Advance = 0;
    /// What the picture covers, with the field's margin.
    Rect Bounds;
    /// Only a distance field, made when it is first rendered. Empty for a space.
    Sprite Picture;
};

/// One weight of the game's typeface. Without a ContentLibrary it has no pictures and every character is equally wide.
class Font {
public:
    /// How far a glyph's field reaches, in ems.
    static constexpr float FieldSpread = 0.25f;
    /// These three are in ems. The line is tighter than the typeface's own, which allows for stacked accents.
    static constexpr float CapHeight = 0.7f;
    static constexpr float LineHeight = 1.2f;
    static constexpr float Ascent = (LineHeight + CapHeight) / 2;

    static Font& Get(FontWeight weight);

    explicit Font(FontWeight weight);

    /// A character that the font lacks joins MissingAssets, and is shown as a question mark.
    const Glyph& GlyphFor(char32_t character);

private:
    class Face;

    std::shared_ptr<Face> _face;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

} // namespace engine
