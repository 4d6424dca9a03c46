#include "engine/ui/Label.h"

#include "engine/ui/Layout.h"

namespace engine {

void Label::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    Changed();
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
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
    _style.Color = GetColor().WithAlpha(1);
    _layout.Set(_text, _style, box);
    return _layout;
}

void Label::Draw(DrawList& list, const Mat4& localToWorld, Rect area, Shading shading) {
    TypesetIn(area.Size()).Draw(list, localToWorld, area, Color::White().WithAlpha(GetColor().A * shading.Alpha));
}

float Label::Measure(int axis) {
    // Rounded up, so that a box of this size holds the text whatever arithmetic it has been through.
    constexpr float Spare = 0.5f;
    if (axis == 1 && _style.Wrap)
        return TextLayout::Measure(_text, _style, RectOf(*this).Width()).y + Spare;
    if (!_unwrappedSize)
        _unwrappedSize = TextLayout::Measure(_text, _style);
    return (*_unwrappedSize)[axis] + Spare;
}

} // namespace engine
