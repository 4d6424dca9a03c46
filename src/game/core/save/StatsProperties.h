#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/core/resources/ItemResourceType.h"
#include "game/core/stats/UserAction.h"
#include "game/farm/FarmResourceType.h"

namespace game {

/// The counters that StatsService keeps.
struct StatsProperties {
    OrderedMap<UserAction, std::int64_t> UserActionCounts{};
    OrderedMap<ItemResourceType, std::int64_t> PlantCounts{};
    OrderedMap<ItemResourceType, std::int64_t> SoldResourceCount{};
    /// Counted from 1, unlike a plant's own level.
    OrderedMap<FarmResourceType, int> MaxPlantLevels{};

    void Describe(JsonFields& fields);
};

} // namespace game
