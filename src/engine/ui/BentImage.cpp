/*
 * Draws a sprite on a bendable grid, tinted by its own colour and the alpha handed down.
 */
#include "engine/ui/BentImage.h"

namespace engine {

BentImage& BentImage::SetGrid(Rect area, Vec2i cells, Rect uv) {
    _sheet.Lay(area, cells, uv);
    return *this;
}

BentImage& BentImage::SetSprite(Sprite sprite) {
    _sprite = std::move(sprite);
    return *this;
}

void BentImage::Draw(DrawList& list, const Mat4& localToWorld, Rect /*area*/, Shading shading) {
    if (!_sprite)
        return;
    // A copy, so greying from above does not build up in Looks.
    Look look = Looks;
    look.Saturation *= shading.Saturation;
    _sheet.Draw(list, localToWorld, _sprite, {GetColor().WithAlpha(GetColor().A * shading.Alpha), look}, Back);
}

} // namespace engine
