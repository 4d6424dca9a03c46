#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// One entry of the saved purchase history.
struct Purchase {
    std::string ProductId{};
    DateTime PurchasedAt{};

    void Describe(JsonFields& fields);
};

} // namespace game
