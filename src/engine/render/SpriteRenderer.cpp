/*
 * Draws one sprite: the masks that reach it go in between BeginMask and EndMask, then the sprite
 * itself. LocalBounds gives the rectangle for both the drawing and Bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/SceneNode.h"

namespace engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder) : _sprite(std::move(sprite)) {
    SortingOrder = sortingOrder;
}

SpriteRenderer& SpriteRenderer::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    return *this;
}

SpriteRenderer& SpriteRenderer::SetColor(Color color) {
    _color = color;
    return *this;
}

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 size = Size.value_or(_sprite.Size());
    const Vec2 pivot = _sprite.Pivot();
    // A sprite 4 wide with pivot.x 0.25 spans -1 to 3, and with FlipX -3 to 1, so the pivot stays
    // at the origin.
    const Vec2 min = -size * Vec2(FlipX ? 1 - pivot.x : pivot.x, FlipY ? 1 - pivot.y : pivot.y);
    return {min, min + size};
}

Rect SpriteRenderer::Bounds() const {
    const Rect local = LocalBounds();
    const Mat4& world = Node().WorldMatrix();
    // Absolute values keep a turned or mirrored axis from cancelling the other: 2 by 1 turned a
    // quarter gives 1 by 2.
    const Vec2 size = glm::abs(Vec2(world[0])) * local.Width() + glm::abs(Vec2(world[1])) * local.Height();
    return Rect::Around(Node().ToWorld(local.Center()), size);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (Masking != MaskInteraction::None) {
        list.BeginMask(Masking == MaskInteraction::VisibleInside ? MaskSide::Inside : MaskSide::Outside);
        for (const SpriteMask* mask : DrawOrder::Get().Masks())
            if (mask->Reaches(*this))
                list.AddSprite(mask->Node().WorldMatrix(), mask->GetSprite(), mask->GetSprite().Bounds());
        list.EndMask();
    }
    list.AddSprite(_memo, Node().WorldMatrix(), _sprite, LocalBounds(),
                   {.Tint = _color, .Looks = Looks, .Mode = Mode, .Fill = Fill, .FlipX = FlipX, .FlipY = FlipY});
    // The same test as above, so that PopMask runs only after a BeginMask.
    if (Masking != MaskInteraction::None)
        list.PopMask();
}

} // namespace engine
