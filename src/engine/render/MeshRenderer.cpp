#include "engine/render/MeshRenderer.h"

#include "engine/scene/SceneNode.h"

namespace engine {

namespace {

/// Along a side; far below what 16-bit indices allow.
constexpr int MostCells = 128;

} // namespace

MeshRenderer& MeshRenderer::SetGrid(Rect area, Vec2i cells, Rect uv) {
    cells = glm::clamp(cells, 1, MostCells);
    _flat.clear();
    _indices.clear();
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
    _bent = _flat;
    return *this;
}

MeshRenderer& MeshRenderer::SetGrid(Sprite sprite, Vec2i cells) {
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
    if (Back && !Back->OverFront)
        DrawBack(list);
    list.AddMesh(Node().WorldMatrix(), _sprite, _bent, _indices, {_color, Looks}, Back ? Faces::Front : Faces::Both);
    if (Back && Back->OverFront)
        DrawBack(list);
}

void MeshRenderer::DrawBack(DrawList& list) const {
    const Look look{.Fill = !Back->Picture, .Grow = Look::DieCutWidth};
    list.AddMesh(Node().WorldMatrix(), Back->Picture ? Back->Picture : _sprite, _bent, _indices,
                 {Back->Tint * _color, look}, Faces::Back);
}

} // namespace engine
