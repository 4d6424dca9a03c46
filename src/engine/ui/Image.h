#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite in a rectangle. A sprite with a border is nine-sliced; with no sprite, nothing is drawn.
class Image final : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite sprite) : _sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }

    float FillAmount() const { return Fill.Amount; }
    void SetFillAmount(float amount) { Fill.Amount = Clamp01(amount); }

    /// The size that the sprite was drawn for.
    Vec2 NativeSize() const;

    /// Fits the sprite inside the rectangle instead of stretching it. Slices and tiles always cover it.
    bool PreserveAspect = true;
    bool Tiled = false;
    /// Scales the borders and the tiles.
    float SliceScale = 1;
    bool FlipX = false;
    bool FlipY = false;
    PartialFill Fill;
    Look Looks;
    /// Unless it is zero, a sprite with a field casts a soft shadow this far off.
    Vec2 ShadowOffset;

    bool Shows() const override { return _sprite && Graphic::Shows(); }
    void Draw(DrawList& list, const Mat4& localToWorld, Rect area, Shading shading) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

private:
    Sprite _sprite;
    DrawList::Memo _shadowMemo;
    DrawList::Memo _memo;
};

} // namespace engine
