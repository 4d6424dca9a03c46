#pragma once

#include "bake/Library.h"

namespace bake {

enum class Shape { Square, Horizontal, Vertical };

// A part of a backdrop where stickers belong. Several zones may share a name.
struct Zone {
    enum class Kind {
        // A sticker's foot lies in the box, and it casts a shadow: floors, shelves, tables.
        Ground,
        // The same without a shadow: a water line, a washing line.
        Surface,
        // The whole sticker lies in the box: sky, deep water, a wall.
        Space,
        // Scenery that the baker places nothing in front of.
        Obstacle,
    };

    std::string Name;
    Kind Support = Kind::Ground;
    Box Area;
};

// The scene behind a level's stickers, in one of its shapes and palettes.
struct Backdrop {
    std::string Name;
    bake::Shape Shape = Shape::Square;
    Box View;
    std::string Elements;
    std::vector<Zone> Zones;

    // From a level's "backdrop name shape [flip] [palette=name] [colours]".
    static Backdrop Read(Entry entry, const Library& library);
};

} // namespace bake
