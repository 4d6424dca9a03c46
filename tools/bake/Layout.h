#pragma once

#include "bake/Level.h"

namespace bake {

// Finds a place for every prop and sticker that names a zone: clear of everything else, evenly spread, and with
// large things towards the back. The same level always gets the same places. Refuses what does not fit.
void PlaceInZones(Level& level);

std::vector<Label> FindLabels(const std::vector<Placement>& stickers);

} // namespace bake
