/*
 * Numbers and snaps items on an isometric grid, and draws such a grid as line nodes.
 * RecalculateAll gathers the items afresh on each call, works out X and Y from the local position,
 * then can write the position back from those numbers. The line renderer's setters limit their
 * values and end in Rebuild, which destroys the old line nodes and makes new ones. The two classes
 * share no settings, so a new tile size in one does not reach the other.
 */
#include "game/farm/field/IsoSortingController.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneNode.h"
#include "game/farm/field/IsoSortingItem.h"

namespace game {
namespace {

constexpr float Least = 0.0001f;

} // namespace

void IsoSortingController::RecalculateAll() {
    _items = Node().FindAllInChildren<IsoSortingItem>();
    const float halfW = std::max(TileWidth * 0.5f, Least);
    const float halfH = std::max(TileHeight * 0.5f, Least);
    const auto index = [this](float value) {
        return static_cast<int>(RoundIndices ? std::nearbyint(value) : std::floor(value));
    };
    for (const Ref<IsoSortingItem>& item : _items) {
        // SetXY marks an item as explicit, so a second call keeps the numbers found by the first
        // and at most snaps the item to them.
        if (!item->HasExplicitXY) {
            if (!InferXYFromPosition)
                continue;
            const Vec3 local = item->Node().LocalPosition();
            // u is X - Y and v is X + Y. With the default tile size and origin, local (0.5, 0.75)
            // gives u 1 and v 3, hence X 2 and Y 1, and snapping leads back to the same point.
            const float u = (local.x - Origin.x) / halfW;
            const float v = (local.y - Origin.y) / halfH;
            item->SetXY(index((u + v) * 0.5f), index((v - u) * 0.5f));
        }
        if (SnapToTileCenter) {
            const float z = item->Node().LocalPosition().z;
            item->Node().SetLocalPosition({halfW * static_cast<float>(item->X - item->Y) + Origin.x,
                                           halfH * static_cast<float>(item->X + item->Y) + Origin.y, z});
        }
    }
}

void IsoGridLineRenderer::SetSize(int columns, int rows) {
    Columns = std::max(columns, 1);
    Rows = std::max(rows, 1);
    Rebuild();
}

void IsoGridLineRenderer::SetTileSize(float width, float height) {
    TileWidth = std::max(width, Least);
    TileHeight = std::max(height, Least);
    Rebuild();
}

void IsoGridLineRenderer::Rebuild() {
    for (const Ref<SceneNode>& line : _lines)
        if (line)
            line->Destroy();
    _lines.clear();
    // The halves are whole numbers, so the pivot falls on a crossing of lines: 6 by 4 centres on
    // point(3, 2), 5 by 4 on point(2, 2).
    const Vec2 centre = CenterPivot ? Vec2(TileWidth / 2 * static_cast<float>(Columns / 2 - Rows / 2),
                                           TileHeight / 2 * static_cast<float>(Columns / 2 + Rows / 2))
                                    : Vec2(0);
    const auto point = [&](int i, int j) {
        const Vec2 local = Vec2(static_cast<float>(i - j) * TileWidth / 2, static_cast<float>(i + j) * TileHeight / 2) -
                           centre + Offset;
        // World points are worked out here once, so after the node moves they stay as they were
        // until the next Rebuild.
        return UseWorldSpace ? Node().ToWorld(Vec3(local, 0)) : Vec3(local, 0);
    };
    const auto add = [&](std::vector<Vec3> points, Color color) {
        SceneNode& node = Node().AddChild(fmt::format("Line {:02}", _lines.size()));
        auto& line = node.Add<LineRenderer>();
        line.UseWorldSpace = UseWorldSpace;
        line.Points = std::move(points);
        line.SetWidth(std::max(LineWidth, Least));
        line.SetColor(color);
        line.SortingOrder = SortingOrder;
        _lines.push_back(node);
    };
    for (int i = 0; i <= Columns; ++i)
        add({point(i, 0), point(i, Rows)}, LineColor);
    for (int j = 0; j <= Rows; ++j)
        add({point(0, j), point(Columns, j)}, LineColor);
    // The outline, drawn over the grid to check where its bounds lie.
    if (_showBoundsGizmo)
        add({point(0, 0), point(Columns, 0), point(Columns, Rows), point(0, Rows), point(0, 0)}, _boundsGizmoColor);
}

void IsoGridLineRenderer::BuildChecked() {
    constexpr float Thinnest = 0.001f;
    Columns = std::max(Columns, 1);
    Rows = std::max(Rows, 1);
    // Only zero and negative lengths change: -1 becomes 0.001, while 0.0005 stays.
    for (float* length : {&TileWidth, &TileHeight, &LineWidth})
        if (*length <= 0)
            *length = Thinnest;
    Rebuild();
}

} // namespace game
