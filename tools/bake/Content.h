#pragma once

#include "bake/Level.h"
#include "bake/Sheet.h"

namespace bake {

// Everything that was authored, read, laid out and found sound.
struct Content {
    std::vector<Sheet> Sheets;
    // The configuration's levels, whether or not they have a file yet.
    LevelPlan Plan;
    std::map<std::string, Level> Levels;

    // Throws ContentError.
    static Content Read(const Path& folder, const Library& library);

    const Level* Find(const std::string& id) const;
};

} // namespace bake
