/*
 * Typesets a text for a box, draws it with the inherited shading and measures it for layout.
 * Changes of text or style drop the measured size and mark the node for layout. Draw stores the
 * saturation, which later calls of Typeset use too.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Layout.h"

namespace engine {
namespace {

Color Greyed(Color color, float saturation) {
    // Pure red at saturation 0 becomes a grey of 0.3.
    const float light = 0.3f * color.R + 0.59f * color.G + 0.11f * color.B;
    return saturation == 1 ? color : Lerp(Color{light, light, light, color.A}, color, saturation);
}

} // namespace

void Label::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    Changed();
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    // Typesetting reads the graphic's colour and not the style's, so it is copied over.
    SetColor(style.Color);
    Changed();
}

void Label::Changed() {
    _unwrappedSize.reset();
    MarkForLayout(RectOf(*this));
}

const TextLayout& Label::Typeset() {
    return TypesetIn(RectOf(*this).Size());
}

const TextLayout& Label::TypesetIn(Vec2 box) {
    TextStyle style = _style;
    // Opaque, because Draw applies the alpha as a tint; fading thus leaves the typeset style
    // unchanged.
    style.Color = GetColor().WithAlpha(1);
    for (Color* color : {&style.Color, &style.OutlineColor, &style.ShadowColor})
        *color = Greyed(*color, _saturation);
    _layout.Set(_text, style, box);
    return _layout;
}

void Label::Draw(DrawList& list, const Mat4& localToWorld, Rect area, Shading shading) {
    _saturation = shading.Saturation;
    TypesetIn(area.Size()).Draw(list, localToWorld, area, Color::White().WithAlpha(GetColor().A * shading.Alpha));
}

float Label::Measure(int axis) {
    // Rounded up, so that a box of this size holds the text whatever arithmetic it has been through.
    constexpr float Spare = 0.5f;
    // A wrapped height depends on the current width, so it is measured anew each time; the
    // unwrapped size is kept until Changed.
    if (axis == 1 && _style.Wrap)
        return TextLayout::Measure(_text, _style, RectOf(*this).Width()).y + Spare;
    if (!_unwrappedSize)
        _unwrappedSize = TextLayout::Measure(_text, _style);
    return (*_unwrappedSize)[axis] + Spare;
}

} // namespace engine
