#pragma once

#include <optional>

#include "game/board/levels/LevelCyclicId.h"

namespace game {

/// Turns the level index of the oldest saves into a level id.
namespace LevelIdMigrator {

/// What an index beyond the levels of those versions becomes; records that carry it are dropped.
inline constexpr LevelId UnknownLevel{-32768};

LevelCyclicId Migrate(std::optional<int> endlessIndex);

} // namespace LevelIdMigrator

} // namespace game
