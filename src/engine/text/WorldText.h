#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A text in the world. The style's size is in local units.
class WorldText final : public Drawable {
public:
    explicit WorldText(std::string text = {}, const TextStyle& style = {.Size = 0.4f})
        : Style(style), _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    WorldText& SetText(std::string_view text);
    Color GetColor() const { return Style.Color; }
    WorldText& SetColor(Color color);

    TextStyle Style;
    /// Centred on the node, for wrapping, shrinking and alignment. Without one, the text aligns to the node itself.
    std::optional<Vec2> Box;

    const TextLayout& Layout();

    void Draw(DrawList& list) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<WorldText>(*this); }

private:
    std::string _text;
    TextLayout _layout;
};

} // namespace engine
