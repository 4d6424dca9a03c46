#pragma once

#include <string_view>

#include "game/core/resources/ItemResourceType.h"
#include "game/farm/FarmResourceType.h"

namespace game {

/// The crop that each kind of plant yields, and the names that quests show.
namespace FarmResourceTypeHelper {

/// None for anything that is not a plant or a crop.
ItemResourceType ToResource(FarmResourceType type);
FarmResourceType ToPlant(ItemResourceType type);
/// "NONE" for anything else.
std::string_view AsString(ItemResourceType type);
std::string_view AsString(FarmResourceType type);

} // namespace FarmResourceTypeHelper

} // namespace game
