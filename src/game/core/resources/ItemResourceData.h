#pragma once

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

/// One line of a reward. A count below 0 does not read.
struct ItemResourceData {
    game::ItemResourceType ItemResourceType{};
    int Count = 0;

    bool operator==(const ItemResourceData&) const = default;

    void Describe(JsonFields& fields);
};

} // namespace game
