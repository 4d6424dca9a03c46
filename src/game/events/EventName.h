#pragma once

#include "engine/base/EnumNames.h"

namespace game {

/// The live events.
NAMED_ENUM(EventName, std::int32_t, None, MapEvent, SceneMapEvent, DeliveryMapEvent, DeliveryMapEventV2);

constexpr bool KeepsCaseInJson(EventName) {
    return true;
}

} // namespace game
