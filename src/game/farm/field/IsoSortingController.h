#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

class IsoSortingItem;

/// An authoring aid: numbers the IsoSortingItems below it by where they stand on the grid, and can snap them to the
/// middles of their tiles. The field's cells are numbered by FieldsCells; nothing calls this while the game runs.
class IsoSortingController final : public Component {
public:
    void RecalculateAll();

    /// World units.
    float TileWidth = 1;
    float TileHeight = 0.5f;
    Vec2 Origin{};
    bool InferXYFromPosition = true;
    /// To the nearest tile, halves to the even one; else down.
    bool RoundIndices = true;
    bool SnapToTileCenter = true;

private:
    std::vector<Ref<IsoSortingItem>> _items;
};

/// An authoring aid that draws the lines of an isometric grid of 2:1 tiles.
class IsoGridLineRenderer final : public Component {
public:
    void Rebuild();
    /// Each at least 1.
    void SetSize(int columns, int rows);
    /// Each at least 0.0001.
    void SetTileSize(float width, float height);
    void OnEnable() override { Rebuild(); }
    /// Raises what cannot be drawn to the least that can, then rebuilds.
    void BuildChecked();

    int Columns = 6;
    int Rows = 4;
    float TileWidth = 1;
    float TileHeight = 0.5f;
    Vec2 Offset{};
    bool CenterPivot = true;
    float LineWidth = 0.03f;
    Color LineColor = Color::White().WithAlpha(0.75f);
    bool UseWorldSpace = false;
    int SortingOrder = 0;
    /// Draws the grid's outline as well, in its own colour, while laying the farm out.
    bool _showBoundsGizmo = false;
    Color _boundsGizmoColor = Color::Hex(0xff6b6b);

private:
    std::vector<Ref<SceneNode>> _lines;
};

} // namespace game
