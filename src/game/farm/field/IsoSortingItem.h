#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// An object's place on the farm's isometric grid. A cell's X and Y are its grid position, the key of its save.
class IsoSortingItem final : public Component {
public:
    void SetXY(int x, int y) {
        X = x;
        Y = y;
        HasExplicitXY = true;
    }

    bool HasExplicitXY = false;
    int X = 0;
    int Y = 0;
    /// An adjustment of the order within one cell.
    int FineOffset = 0;
};

} // namespace game
