/*
 * Draws a sprite into a node's rectangle: it picks a draw mode, fits the area and adds the shadow
 * and the picture to the draw list. The shadow goes in first, so that the picture lies over it.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr float UiUnitsPerSpriteUnit = 100;

Rect FitInside(Rect area, Vec2 shape) {
    const Vec2 scale = area.Size() / shape;
    // The smaller scale wins: a 50 by 50 shape in a 200 by 100 area has scales 4 and 2, and comes
    // out 100 by 100.
    return Rect::Around(area.Center(), shape * std::min(scale.x, scale.y));
}

} // namespace

Vec2 Image::NativeSize() const {
    return _sprite.Size() * UiUnitsPerSpriteUnit;
}

void Image::Draw(DrawList& list, const Mat4& localToWorld, Rect area, Shading shading) {
    if (!_sprite || area.IsEmpty())
        return;
    const bool sliced = _sprite.Border() != SliceBorder{};
    SpriteStyle style{.Tint = GetColor().WithAlpha(GetColor().A * shading.Alpha),
                      .Mode = Tiled    ? DrawMode::Tiled
                              : sliced ? DrawMode::Sliced
                                       : DrawMode::Simple,
                      .BorderScale = UiUnitsPerSpriteUnit * SliceScale,
                      .Fill = Fill,
                      .FlipX = FlipX,
                      .FlipY = FlipY};
    // Has to precede the shadow, which is cast from the fitted area.
    if (PreserveAspect && style.Mode == DrawMode::Simple && _sprite != Sprite::White())
        area = FitInside(area, _sprite.PixelSize());
    if (ShadowOffset != Vec2(0) && _sprite.HasField()) {
        style.Looks = Look::Shadow();
        list.AddSprite(_shadowMemo, localToWorld, _sprite, {area.Min + ShadowOffset, area.Max + ShadowOffset}, style);
    }
    // Replaces the shadow's look, as both calls share one style.
    style.Looks = Looks;
    style.Looks.Saturation *= shading.Saturation;
    list.AddSprite(_memo, localToWorld, _sprite, area, style);
}

} // namespace engine
