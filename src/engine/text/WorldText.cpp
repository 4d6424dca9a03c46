#include "engine/text/WorldText.h"

#include "engine/scene/SceneNode.h"

namespace engine {

WorldText& WorldText::SetText(std::string_view text) {
    _text = text;
    return *this;
}

WorldText& WorldText::SetColor(Color color) {
    Style.Color = color;
    return *this;
}

const TextLayout& WorldText::Layout() {
    // The alpha is applied when drawing, so a fade does not set the text anew in every frame.
    TextStyle opaque = Style;
    opaque.Color.A = 1;
    _layout.Set(_text, opaque, Box.value_or(Vec2(TextLayout::Unbounded)));
    return _layout;
}

void WorldText::Draw(DrawList& list) {
    Layout().Draw(list, Node().WorldMatrix(), Rect::Around({}, Box.value_or(Vec2())), {1, 1, 1, Style.Color.A});
}

} // namespace engine
