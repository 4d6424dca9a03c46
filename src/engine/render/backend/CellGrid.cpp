/*
 * Finds the first gap row by row and marks it by flipping bits; Release flips the same bits back,
 * so it must be given the corner and size of the claim.
 */
#include "engine/render/backend/CellGrid.h"

namespace engine {

std::optional<Vec2i> CellGrid::Claim(Vec2i size) {
    const Vec2i cells = CellsFor(size);
    for (int y = 0; y + cells.y <= Cells; ++y) {
        Row blocked;
        for (int row = y; row < y + cells.y; ++row)
            blocked |= _taken[row];
        if (int(blocked.count()) + cells.x > Cells)
            continue;
        for (int x = 0, run = 0; x < Cells; ++x) {
            run = blocked[x] ? 0 : run + 1;
            if (run == cells.x) {
                const Vec2i cell(x + 1 - run, y);
                Toggle(cell, cells);
                return cell * CellSide;
            }
        }
    }
    return std::nullopt;
}

void CellGrid::Release(Vec2i corner, Vec2i size) {
    Toggle(corner / CellSide, CellsFor(size));
}

void CellGrid::Toggle(Vec2i cell, Vec2i cells) {
    // With cells.x of 3 and cell.x of 5, the right shift leaves bits 0 to 2 and the left shift
    // moves them to 5 to 7.
    const Row run = ~Row() >> (Cells - cells.x) << cell.x;
    for (int row = cell.y; row < cell.y + cells.y; ++row)
        _taken[row] ^= run;
}

} // namespace engine
