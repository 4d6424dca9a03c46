#pragma once

#include "bake/Placement.h"
#include "bake/Studio.h"

namespace bake {

// One piece of a cut picture, in the picture's units, y down.
struct PuzzlePiece {
    // Its place in the grid, and the square it is drawn in: the cell with room for the tabs all round.
    int Column = 0;
    int Row = 0;
    Box Cell;
    Box Canvas;
    // The jigsaw outline, closed, clockwise on the screen.
    Polygon Outline;
};

// Cuts a square grid of `cut` by `cut` jigsaw pieces whose tabs interlock; the same name gives the same cut.
std::vector<PuzzlePiece> CutPieces(const Box& picture, int cut, const std::string& name);

// What a puzzle picture bakes into: the whole picture as `name`, each piece as it lies in the picture
// ("name.piece-N") and as a board sticker ("name.sticker-N" with its line art and bare forms), numbered row by row
// from the top left; and a manifest of where the pieces lie, which the puzzle window is built from.
struct BakedPuzzle {
    bake::Sprites Sprites;
    std::string Manifest;
};

BakedPuzzle BakePuzzle(const std::string& name, const Drawing& drawing, int cut, float logicalPixels,
                       const Studio& studio);

} // namespace bake
