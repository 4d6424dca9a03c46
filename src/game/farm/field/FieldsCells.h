#pragma once

#include <vector>

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace game {

/// Lays cells out on a grid of 2:1 diamonds and numbers them. Row 0, column 0 is the bottom corner; X grows with
/// row + column (up the diamond) and Y with column - row (to the right), so cells that share an edge differ by one in
/// both. Those numbers are save keys, so the rule must never change.
class FieldsCells final : public Component {
public:
    enum class Pivot { TopLeft, Center };

    struct GridXY {
        int X = 0;
        int Y = 0;
    };

    /// World units: the height of a diamond, whose width is twice that, and the spacing along each diagonal.
    int Rows = 8;
    int Columns = 8;
    float TileHeight = 1;
    float GapWidth = 0;
    float GapHeight = 0;
    Pivot GridPivot = Pivot::Center;
    float ZLevel = 0;
    /// The placed cells, by IndexAt; set by the scene.
    std::vector<Ref<SceneNode>> Cells;

    Vec3 GetLocalPosition(int row, int column) const;
    Vec3 GetWorldPosition(int row, int column) const;
    /// Row by row from row 0.
    int IndexAt(int row, int column) const { return row * Columns + column; }
    Ref<SceneNode> TryGetCell(int row, int column) const;
    /// Halves go to the even neighbour, so a grid that is even one way and odd the other can give two cells one place.
    GridXY GridCoordinates(int row, int column) const;

    /// Where every cell's centre lies in the world, row by row: the points to mark while laying a field out.
    std::vector<Vec3> CellCentres() const;
};

} // namespace game
