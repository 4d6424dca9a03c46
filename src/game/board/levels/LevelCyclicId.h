#pragma once

#include <compare>
#include <string>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/board/levels/LevelId.h"

namespace game {

/// One play-through of a level: the level, and the pass over all levels in which it is played, counted from 0.
struct LevelCyclicId {
    static constexpr bool OmittedWhenZero = true;

    LevelId Id = LevelId::None;
    int Loop = 0;

    std::string ToString() const;
    auto operator<=>(const LevelCyclicId&) const = default;

    void Describe(JsonFields& fields);
};

} // namespace game
