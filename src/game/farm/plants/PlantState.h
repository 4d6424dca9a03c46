/*
 * Names the growth states that the producer and popup branch on.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

NAMED_ENUM(PlantState, std::int32_t, InitialGrowth, Growth, CompletedGrowth, Watering);

} // namespace game
