/*
 * Lays a grid of triangles over a rectangle and draws its bent copy, once or, with a backing, once
 * for each side. Both sides use the same vertices and differ in the faces they show, so the order
 * of the two calls decides which covers the other. Lay must come first, or there is no mesh.
 */
#include "engine/render/Sheet.h"

namespace engine {

namespace {

/// Along a side; far below what 16-bit indices allow.
constexpr int MostCells = 128;

} // namespace

void Sheet::Lay(Rect area, Vec2i cells, Rect uv) {
    cells = glm::clamp(cells, 1, MostCells);
    _flat.clear();
    _indices.clear();
    // Vertices in a row. With 2 by 1 cells it is 3, and the second cell gets the indices 1, 2, 5
    // and 1, 5, 4.
    const int stride = cells.x + 1;
    for (int y = 0; y <= cells.y; ++y) {
        for (int x = 0; x <= cells.x; ++x) {
            const Vec2 share = Vec2(x, y) / Vec2(cells);
            _flat.push_back({Vec3(area.At(share), 0), uv.At(share)});
            if (x < cells.x && y < cells.y)
                for (const int corner : {0, 1, stride + 1, 0, stride + 1, stride})
                    _indices.push_back(std::uint16_t(y * stride + x + corner));
        }
    }
    // Lets a sheet be drawn flat before it is ever deformed.
    _bent = _flat;
}

void Sheet::Draw(DrawList& list, const Mat4& localToWorld, const Sprite& sprite, const SpriteStyle& style,
                 const std::optional<SheetBacking>& back) const {
    if (back && !back->OverFront)
        DrawBack(list, localToWorld, sprite, style.Tint, *back);
    list.AddMesh(localToWorld, sprite, _bent, _indices, style, back ? Faces::Front : Faces::Both);
    if (back && back->OverFront)
        DrawBack(list, localToWorld, sprite, style.Tint, *back);
}

void Sheet::DrawBack(DrawList& list, const Mat4& localToWorld, const Sprite& sprite, Color tint,
                     const SheetBacking& back) const {
    const Look look{.Fill = !back.Picture, .Grow = Look::DieCutWidth};
    list.AddMesh(localToWorld, back.Picture ? back.Picture : sprite, _bent, _indices, {back.Tint * tint, look},
                 Faces::Back);
}

} // namespace engine
