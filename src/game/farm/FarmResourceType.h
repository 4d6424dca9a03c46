/*
 * Gives each kind of plant a fixed number with gaps between them, and keeps their names' case in
 * JSON.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// The kinds of plant.
NAMED_ENUM(FarmResourceType, std::int32_t, None = 0, PlantTomato = 1, PlantWheat = 5, PlantPumpkin = 10,
           PlantStrawberry = 15, PlantEggplant = 20, PlantFlowerWhite = 25, PlantCarrot = 30);

constexpr bool KeepsCaseInJson(FarmResourceType) {
    return true;
}

} // namespace game
