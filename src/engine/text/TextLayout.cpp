#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace engine {

namespace {

/// In ems: a little taller than a capital, since icons have margins.
constexpr float IconHeight = 1.15f;
/// In ems. A box that was sized from Measure must hold the text in spite of rounding.
constexpr float Tolerance = 0.01f;
/// Halvings in the search for the size that fits.
constexpr int FitSteps = 8;

struct Line {
    std::size_t Begin;
    std::size_t End;
    /// In ems. The spaces at which a line was wrapped do not count.
    float Width;
};

float IconWidth(const Sprite& icon) {
    return icon ? IconHeight * icon.PixelSize().x / icon.PixelSize().y : IconHeight;
}

/// The items of a text with their widths, broken into lines. All in ems, so one serves every size that is tried.
class Paragraph {
public:
    Paragraph(std::span<const TextItem> items, const TextStyle& style) : _items(items), _style(style) {
        Font& font = Font::Get(style.Weight);
        _advances.reserve(items.size());
        for (const TextItem& item : items) {
            if (item.Type == TextItem::Kind::Character && item.Character != U'\n')
                _advances.push_back(font.GlyphFor(item.Character).Advance);
            else
                _advances.push_back(item.Type == TextItem::Kind::Icon ? IconWidth(item.Icon) : item.Width);
        }
    }

    /// Breaks the lines for a font size, and tells whether the text then fits the box with its words whole.
    bool Arrange(float size, Vec2 box) {
        _lines.clear();
        _splitsWord = false;
        const float room = _style.Wrap ? box.x / size + Tolerance : TextLayout::Unbounded;
        for (std::size_t next = 0; next <= _items.size() && !_items.empty();)
            next = AddLine(next, room);
        return Fits(size, box) && !_splitsWord;
    }

    /// The space above the capitals and below the baseline may stick out, as in a slim badge.
    bool Fits(float size, Vec2 box) const {
        const Vec2 needed = Extent() - Vec2(0, Font::LineHeight - 1) - Tolerance;
        return _lines.empty() || (needed.x * size <= box.x && needed.y * size <= box.y);
    }

    Vec2 Extent() const {
        if (_lines.empty())
            return {};
        return {std::ranges::max(_lines, {}, &Line::Width).Width, Font::LineHeight + (_lines.size() - 1) * LineStep()};
    }

    float LineStep() const { return Font::LineHeight * _style.LineSpacing; }
    std::span<const Line> Lines() const { return _lines; }
    float Advance(std::size_t item) const { return _advances[item]; }

private:
    /// Returns where the next line begins, which is past the end when there is none.
    std::size_t AddLine(std::size_t begin, float room) {
        float width = 0;
        float inkWidth = 0;
        std::optional<Line> lastBreak;
        std::size_t index = begin;
        for (; index < _items.size() && _items[index].Character != U'\n'; ++index) {
            const bool isSpace = _items[index].Character == U' ';
            if (!isSpace && index > begin) {
                if (inkWidth > 0 && MayBreakBefore(index))
                    lastBreak = {begin, index, inkWidth};
                if (width + _advances[index] > room) {
                    _splitsWord |= !lastBreak;
                    return _lines.emplace_back(lastBreak.value_or(Line{begin, index, inkWidth})).End;
                }
            }
            width += _advances[index];
            if (!isSpace)
                inkWidth = width;
        }
        _lines.push_back({begin, index, std::max(inkWidth, std::min(width, room))});
        return index + 1;
    }

    bool MayBreakBefore(std::size_t index) const {
        // A hyphen after a space is a minus sign, which stays with its number.
        const char32_t previous = _items[index - 1].Character;
        return previous == U' ' || (previous == U'-' && index >= 2 && _items[index - 2].Character != U' ');
    }

    std::span<const TextItem> _items;
    const TextStyle& _style;
    std::vector<float> _advances;
    std::vector<Line> _lines;
    bool _splitsWord = false;
};

/// Arranges the paragraph at the largest size that fits, and returns that size.
float Fit(Paragraph& paragraph, const TextStyle& style, Vec2 box) {
    if (paragraph.Arrange(style.Size, box) || style.MinSize <= 0 || style.MinSize >= style.Size)
        return style.Size;
    float small = style.MinSize;
    float large = style.Size;
    for (int step = 0; step < FitSteps; ++step) {
        const float middle = (small + large) / 2;
        (paragraph.Arrange(middle, box) ? small : large) = middle;
    }
    paragraph.Arrange(small, box);
    return small;
}

/// The items of what fits the box of the lines that are set at `size`: the lines below the box are left out, and a
/// line too long for the box, or the last one kept, ends in an ellipsis in place of what does not fit.
std::vector<TextItem> Cut(const Paragraph& paragraph, std::span<const TextItem> items, const TextStyle& style,
                          float size, Vec2 box) {
    constexpr char32_t Ellipsis = U'\u2026';
    const std::span<const Line> lines = paragraph.Lines();
    const float room = box.x / size + Tolerance;
    // Lines below the first that the box holds; an unbounded box holds them all.
    const float below =
        std::clamp((box.y / size - 1 + Tolerance) / paragraph.LineStep(), 0.0f, static_cast<float>(lines.size()));
    const std::size_t kept = std::min(1 + static_cast<std::size_t>(below), lines.size());
    const float ellipsis = Font::Get(style.Weight).GlyphFor(Ellipsis).Advance;
    std::vector<TextItem> cut;
    for (std::size_t number = 0; number < kept; ++number) {
        const Line& line = lines[number];
        if (number > 0)
            cut.push_back({.Character = U'\n'});
        std::size_t end = line.Begin;
        if (line.Width > room || (number + 1 == kept && kept < lines.size())) {
            for (float width = 0; end < line.End && width + paragraph.Advance(end) + ellipsis <= room; ++end)
                width += paragraph.Advance(end);
            while (end > line.Begin && items[end - 1].Character == U' ')
                --end;
        }
        // A line that cannot keep even one letter beside the ellipsis is left whole.
        if (end == line.Begin) {
            cut.insert(cut.end(), items.begin() + line.Begin, items.begin() + line.End);
            continue;
        }
        cut.insert(cut.end(), items.begin() + line.Begin, items.begin() + end);
        TextItem mark = cut.back();
        mark.Type = TextItem::Kind::Character;
        mark.Character = Ellipsis;
        mark.Icon = {};
        cut.push_back(mark);
    }
    return cut;
}

/// The point of the box, and of the text, that alignment brings together.
Vec2 AnchorOf(const TextStyle& style) {
    return {int(style.Horizontal) / 2.0f, 1 - int(style.Vertical) / 2.0f};
}

Rect Enclosing(std::span<const DrawList::Quad> quads, Rect bounds) {
    for (const DrawList::Quad& quad : quads)
        bounds = {glm::min(bounds.Min, quad.Local.Min), glm::max(bounds.Max, quad.Local.Max)};
    return bounds;
}

Mat4 Moved(Mat4 matrix, Vec2 offset) {
    matrix[3] += matrix[0] * offset.x + matrix[1] * offset.y;
    return matrix;
}

} // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    const Markup markup(text, style.Size);
    Paragraph paragraph(markup.Items, style);
    paragraph.Arrange(style.Size, {maxWidth, Unbounded});
    return paragraph.Extent() * style.Size;
}

std::string TextLayout::Escape(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped += byte;
        if (byte == '<')
            escaped += Markup::TagBreaker;
    }
    return escaped;
}

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text == _text && style == _style && box == _box)
        return;
    _text = text;
    _style = style;
    _box = box;

    Markup markup(_text, style.Size);
    std::optional<Paragraph> fitted(std::in_place, markup.Items, style);
    const float size = _fittedSize = Fit(*fitted, style, box);
    _overflows = !fitted->Fits(size, box);
    if (_overflows) {
        markup.Items = Cut(*fitted, markup.Items, style, size, box);
        fitted.emplace(markup.Items, style);
        fitted->Arrange(size, box);
    }
    const Paragraph& paragraph = *fitted;
    _plainText = std::move(markup.PlainText);
    _extent = paragraph.Extent() * size;
    _lineCount = int(paragraph.Lines().size());

    _glyphs.clear();
    _outlines.clear();
    _icons.clear();
    for (DrawList::Memo& memo : _memos)
        memo.Forget();
    Font& font = Font::Get(style.Weight);
    const auto place = [&](const TextItem& item, Vec2 pen) {
        pen.y += item.Raise.value_or(0);
        if (item.Icon) {
            const Vec2 extent(IconWidth(item.Icon), IconHeight);
            const Vec2 centre = item.Raise ? pen : pen + Vec2(extent.x, Font::CapHeight) / 2.0f;
            _icons.push_back({item.Icon, Rect::Around(centre * size, extent * size), {1, 1, 1, style.Color.A}});
        } else if (item.Type == TextItem::Kind::Character) {
            const Glyph& glyph = font.GlyphFor(item.Character);
            if (!glyph.Picture)
                return;
            const Rect local{(pen + glyph.Bounds.Min) * size, (pen + glyph.Bounds.Max) * size};
            const Color color = item.Tint ? *item.Tint * Color{1, 1, 1, style.Color.A} : style.Color;
            _glyphs.push_back({glyph.Picture, local, color});
            _outlines.push_back({glyph.Picture, local, {1, 1, 1, color.A}});
        }
    };

    const Vec2 anchor = AnchorOf(style);
    Vec2 pen(0, paragraph.Extent().y * (1 - anchor.y) - Font::Ascent);
    for (const Line& line : paragraph.Lines()) {
        pen.x = -line.Width * anchor.x;
        for (std::size_t index = line.Begin; index < line.End; ++index) {
            place(markup.Items[index], pen);
            pen.x += paragraph.Advance(index);
        }
        pen.y -= paragraph.LineStep();
    }
    _inkBounds = Enclosing(_glyphs, Enclosing(_icons, {Vec2(Unbounded), Vec2(-Unbounded)}));
}

Rect TextLayout::BoundsIn(Rect box) const {
    const Vec2 min = box.At(AnchorOf(_style)) - _extent * AnchorOf(_style);
    return {min, min + _extent};
}

// All outlines go down before any face, so that no letter's outline covers its neighbour.
void TextLayout::Draw(DrawList& list, const Mat4& localToWorld, Rect box, Color tint) const {
    const Mat4 matrix = Moved(localToWorld, box.At(AnchorOf(_style)));
    const bool hasShadow = _style.ShadowColor.A > 0;
    const Vec2 shadowOffset = _style.ShadowOffset * _fittedSize;
    Rect inked = _inkBounds;
    if (hasShadow)
        inked = {glm::min(inked.Min, inked.Min + shadowOffset), glm::max(inked.Max, inked.Max + shadowOffset)};
    // Most of a long scrolling list lies outside its view, where every letter would be left out one by one.
    if (inked.IsEmpty() || !list.MaySee(matrix, inked))
        return;
    const float outline = std::clamp(_style.OutlineWidth, 0.0f, TextStyle::MaxOutlineWidth);
    const Look grown{.Fill = true, .Grow = outline / (2 * Font::FieldSpread)};
    // Seen through a fading face, the layers below would darken it; they fade sooner instead.
    const Color under = tint.WithAlpha(tint.A * tint.A);
    if (hasShadow)
        list.AddQuads(_memos[0], Moved(matrix, shadowOffset), _outlines, grown, _style.ShadowColor * under);
    if (outline > 0)
        list.AddQuads(_memos[1], matrix, _outlines, grown, _style.OutlineColor * under);
    list.AddQuads(_memos[2], matrix, _glyphs, {.Fill = true}, tint);
    list.AddQuads(_memos[3], matrix, _icons, {}, tint);
}

} // namespace engine
