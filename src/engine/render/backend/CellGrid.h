#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "engine/base/Math.h"

namespace engine {

/// Hands out rectangles of one square layer, in whole cells, and takes them back in any order.
class CellGrid {
public:
    /// In texels. Every OpenGL ES 3.0 device can do this much.
    static constexpr int Side = 2048;

    /// The corner of a free place of at least `size` texels, as near the first row as there is one.
    std::optional<Vec2i> Claim(Vec2i size);
    void Release(Vec2i corner, Vec2i size);

private:
    static constexpr int CellSide = 16;
    static constexpr int Cells = Side / CellSide;
    using Row = std::bitset<Cells>;

    static Vec2i CellsFor(Vec2i size) { return (size + CellSide - 1) / CellSide; }
    void Toggle(Vec2i cell, Vec2i cells);

    std::array<Row, Cells> _taken;
};

} // namespace engine
