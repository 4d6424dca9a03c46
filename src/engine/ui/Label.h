#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Text in a rectangle, with the tags of TextLayout. Its colour is the letters'; its alpha fades the outline too.
class Label final : public Graphic {
public:
    Label() = default;
    Label(std::string text, const TextStyle& style) : _text(std::move(text)), _style(style) { SetColor(style.Color); }

    const std::string& Text() const { return _text; }
    /// Costs only a comparison when the text is the same.
    void SetText(std::string_view text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    /// The text as it is set in the rectangle now.
    const TextLayout& Typeset();

    bool Shows() const override { return !_text.empty() && Graphic::Shows(); }
    void Draw(DrawList& list, const Mat4& localToWorld, Rect area, Shading shading) override;
    float Measure(int axis) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Label>(*this); }

private:
    const TextLayout& TypesetIn(Vec2 box);
    void Changed();

    std::string _text;
    TextStyle _style;
    TextLayout _layout;
    float _saturation = 1;
    std::optional<Vec2> _unwrappedSize;
};

} // namespace engine
