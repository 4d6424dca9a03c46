#pragma once

#include <vector>

#include "game/core/resources/CollectableInitiatorId.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

/// All changes of one resource, in one direction and from one cause, since analytics last heard of it.
struct ResourceMovementData {
    bool Income = false;
    ItemResourceType ResourceType{};
    int Delta = 0;
    /// The count after the last of them.
    int Result = 0;
    CollectableInitiatorId InitiatorId{};
    std::string LogInitiatorId{};

    void Describe(JsonFields& fields);
};

/// The resource movements that wait to be sent to analytics.
struct ResourcesMovementsData {
    std::vector<ResourceMovementData> ResourcesMovementsDatas{};

    void Reset() { ResourcesMovementsDatas.clear(); }

    void Describe(JsonFields& fields);
};

} // namespace game
