#pragma once

#include <array>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/text/TextStyle.h"

namespace engine {

/// A UTF-8 text set in a box. It needs only the font's metrics, and has stand-in metrics with no ContentLibrary.
///
/// Tags: `<color=#RRGGBB>..</color>`, `<space=N>`, `<voffset=N>..</voffset>` and `<sprite=NAME>` (or
/// `<sprite name="NAME">`; "icons/NAME" is tried first). N is in local units, or in ems as in "0.5em".
/// A sprite stands in the line like a capital; inside a voffset it is placed by hand, with its centre on the pen.
/// Anything else in angle brackets is shown as it stands.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// The size that a text takes at the style's full size, wrapped to `maxWidth` if the style wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = Unbounded);
    /// `text` changed so that none of it is taken for a tag: for what a player typed.
    static std::string Escape(std::string_view text);

    /// Does nothing when all three are as they were.
    void Set(std::string_view text, const TextStyle& style, Vec2 box = Vec2(Unbounded));

    /// The size that it takes.
    Vec2 Extent() const { return _extent; }
    /// Where that is when it is drawn in `box`.
    Rect BoundsIn(Rect box) const;
    /// Whether it is too large for its box even after shrinking. Then it is cut: the lines below the box are left out,
    /// and a line too wide, or the last one kept, ends in an ellipsis.
    bool Overflows() const { return _overflows; }
    /// The size after shrinking.
    float FittedSize() const { return _fittedSize; }
    int LineCount() const { return _lineCount; }
    /// Without its tags, and whole when it is cut.
    const std::string& PlainText() const { return _plainText; }

    /// Aligns it in `box`. The tint multiplies all of its colours.
    void Draw(DrawList& list, const Mat4& localToWorld, Rect box, Color tint = {}) const;

private:
    std::string _text;
    TextStyle _style;
    Vec2 _box;
    std::string _plainText;
    Vec2 _extent;
    float _fittedSize = 0;
    int _lineCount = 0;
    bool _overflows = false;
    /// About the point of the box that the text is aligned to. The outlines are the glyphs without their colours.
    std::vector<DrawList::Quad> _glyphs;
    std::vector<DrawList::Quad> _outlines;
    std::vector<DrawList::Quad> _icons;
    /// Round all of those quads.
    Rect _inkBounds;
    /// For the shadow, the outline, the letters and the icons.
    mutable std::array<DrawList::Memo, 4> _memos;
};

} // namespace engine
