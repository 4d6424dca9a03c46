/*
 * Holds a two-dimensional array in one vector, addressed either by column and row or by a single
 * index. Code that treats all cells alike can loop over the index, and IndexOf, Column and Row
 * convert between the two forms. The fields are public, so whoever changes one must keep Cells at
 * Width times Height values.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace bake {

// A rectangle of values, stored row by row from the top.
template <class T>
struct Grid {
    int Width = 0;
    int Height = 0;
    std::vector<T> Cells;

    Grid() = default;
    Grid(int width, int height, T fill = {})
        : Width(width), Height(height), Cells(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

    size_t Size() const { return Cells.size(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    // Nothing is checked: a column past the end lands in the next row, so call Contains first when
    // in doubt.
    size_t IndexOf(int x, int y) const { return static_cast<size_t>(y * Width + x); }
    int Column(size_t index) const { return static_cast<int>(index) % Width; }
    int Row(size_t index) const { return static_cast<int>(index) / Width; }

    T& operator[](size_t index) { return Cells[index]; }
    const T& operator[](size_t index) const { return Cells[index]; }
    T& operator()(int x, int y) { return Cells[IndexOf(x, y)]; }
    const T& operator()(int x, int y) const { return Cells[IndexOf(x, y)]; }

    // The result's cell type is whatever the function returns. Return uint8_t for flags, not bool,
    // since a vector<bool> cannot hand out the references that the accessors promise.
    template <class Function>
    auto Map(Function function) const {
        Grid<std::invoke_result_t<Function, T>> result(Width, Height);
        std::ranges::transform(Cells, result.Cells.begin(), function);
        return result;
    }

    // Visits the indices of the up to four cells that share a side with this one.
    template <class Visitor>
    void ForNeighbours(size_t index, Visitor visit) const {
        const int x = Column(index);
        const auto stride = static_cast<size_t>(Width);
        if (x > 0)
            visit(index - 1);
        // Index arithmetic alone would wrap round: in a grid 4 wide, index 3 ends its row and
        // index 4 starts the next.
        if (x + 1 < Width)
            visit(index + 1);
        if (index >= stride)
            visit(index - stride);
        if (index + stride < Size())
            visit(index + stride);
    }
};

} // namespace bake
