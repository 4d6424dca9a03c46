#pragma once

#include <compare>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/farm/FarmResourceType.h"

namespace game {

/// The identity of a plant: its kind and its merge level, 0 for a seedling.
struct FarmItemID {
    FarmResourceType ResourceType{};
    int Level = 0;

    auto operator<=>(const FarmItemID&) const = default;

    void Describe(JsonFields& fields);
};

} // namespace game
