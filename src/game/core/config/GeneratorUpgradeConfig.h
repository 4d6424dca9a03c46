#pragma once

#include <vector>

namespace game {

struct GeneratorLevelData {
    std::vector<int> StepsChances{};
};

/// The upgrade levels of a level card; authored in code, not part of the configuration document.
struct GeneratorUpgradeConfig {
    std::vector<GeneratorLevelData> Levels{};

    int MaxLevel() const { return static_cast<int>(Levels.size()); }
};

} // namespace game
