#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteStyle.h"

namespace engine {

enum class MaskInteraction : std::uint8_t { None, VisibleInside, VisibleOutside };

/// A sprite in the world, with its pivot on the node.
class SpriteRenderer final : public Drawable {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int sortingOrder = 0);

    const Sprite& GetSprite() const { return _sprite; }
    SpriteRenderer& SetSprite(Sprite sprite);
    Color GetColor() const { return _color; }
    SpriteRenderer& SetColor(Color color);

    Look Looks;
    DrawMode Mode = DrawMode::Simple;
    /// In local units; without one, the sprite's own.
    std::optional<Vec2> Size;
    PartialFill Fill;
    /// Mirror it about the pivot.
    bool FlipX = false;
    bool FlipY = false;
    /// How it takes the SpriteMasks that reach it.
    MaskInteraction Masking = MaskInteraction::None;

    Rect LocalBounds() const;
    /// The upright rectangle round it in the world's x and y.
    Rect Bounds() const;

    void Draw(DrawList& list) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }

private:
    Sprite _sprite;
    Color _color;
    DrawList::Memo _memo;
};

} // namespace engine
