/*
 * Draws a bendable sheet with its node's matrix; the setters return the renderer so that calls can
 * be chained.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/SceneNode.h"

namespace engine {

MeshRenderer& MeshRenderer::SetGrid(Rect area, Vec2i cells, Rect uv) {
    _sheet.Lay(area, cells, uv);
    return *this;
}

MeshRenderer& MeshRenderer::SetGrid(Sprite sprite, Vec2i cells) {
    // The bounds are read before the sprite is moved from, because the left-hand call is evaluated
    // first.
    return SetGrid(sprite.Bounds(), cells).SetSprite(std::move(sprite));
}

MeshRenderer& MeshRenderer::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    return *this;
}

MeshRenderer& MeshRenderer::SetColor(Color color) {
    _color = color;
    return *this;
}

void MeshRenderer::Draw(DrawList& list) {
    _sheet.Draw(list, Node().WorldMatrix(), _sprite, {_color, Looks}, Back);
}

} // namespace engine
