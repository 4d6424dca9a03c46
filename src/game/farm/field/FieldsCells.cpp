/*
 * Turns a cell's row and column into its place and its grid numbers by arithmetic alone; only
 * TryGetCell reads the placed cells.
 */
#include "game/farm/field/FieldsCells.h"

#include <cmath>

namespace game {
namespace {

int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

Vec3 FieldsCells::GetLocalPosition(int row, int column) const {
    // With TileHeight 1 and no gaps the half sizes are 1 and 0.5, so on a centred 8 by 8 grid row
    // 0, column 0 lies at (0, -3.5) and row 7, column 7 at (0, 3.5).
    const float halfW = (2 * TileHeight + GapWidth) * 0.5f;
    const float halfH = (TileHeight + GapHeight) * 0.5f;
    Vec2 position(static_cast<float>(column - row) * halfW, static_cast<float>(row + column) * halfH);
    if (GridPivot == Pivot::Center)
        position -= Vec2(static_cast<float>(Columns - Rows) * 0.5f * halfW,
                         static_cast<float>(Rows + Columns - 2) * 0.5f * halfH);
    return {position, ZLevel};
}

Vec3 FieldsCells::GetWorldPosition(int row, int column) const {
    return Node().ToWorld(GetLocalPosition(row, column));
}

Ref<SceneNode> FieldsCells::TryGetCell(int row, int column) const {
    const int index = IndexAt(row, column);
    // An empty slot gives null, just as an index outside the list does.
    if (index < 0 || index >= static_cast<int>(Cells.size()) || !Cells[static_cast<std::size_t>(index)])
        return nullptr;
    return Cells[static_cast<std::size_t>(index)];
}

FieldsCells::GridXY FieldsCells::GridCoordinates(int row, int column) const {
    // On an 8 by 8 grid, row 0, column 0 has a = -3.5 and b = 3.5, which gives X -7 and Y 0.
    const float a = static_cast<float>(column) - static_cast<float>(Columns - 1) * 0.5f;
    const float b = static_cast<float>(Rows - 1) * 0.5f - static_cast<float>(row);
    return {RoundHalfEven(a - b), RoundHalfEven(a + b)};
}

std::vector<Vec3> FieldsCells::CellCentres() const {
    std::vector<Vec3> centres;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            centres.push_back(GetWorldPosition(row, column));
    return centres;
}

} // namespace game
