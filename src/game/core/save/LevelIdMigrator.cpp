#include "game/core/save/LevelIdMigrator.h"

namespace game {

// Maps a missing index or 0 to Beach, keeps others from UnknownLevel up to Library, and turns the
// rest into UnknownLevel.
LevelCyclicId LevelIdMigrator::Migrate(std::optional<int> endlessIndex) {
    const int index = endlessIndex.value_or(0);
    if (index > static_cast<int>(LevelId::Library) || index < static_cast<int>(UnknownLevel))
        return {UnknownLevel};
    return {index == 0 ? LevelId::Beach : static_cast<LevelId>(index)};
}

} // namespace game
