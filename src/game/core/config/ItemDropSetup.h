#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"
#include "game/board/items/ItemType.h"

namespace game {

/// One row of a drop table.
struct ItemDropConfig {
    game::ItemType ItemType{};
    bool IsBubble = false;
    int Weight = 0;
    /// The item's merge step; -1 draws one.
    int Step = 0;

    /// None when the rows that are not excluded have no weight.
    static std::optional<ItemDropConfig> GetRandomItemByWeight(const std::vector<ItemDropConfig>& items,
                                                               const std::vector<game::ItemType>& ignoreList,
                                                               bool ignoreBubbles);

    void Describe(JsonFields& fields);
};

/// Which items a run of merges drops on the board, and how long the run is.
struct ItemDropSetup {
    std::vector<ItemDropConfig> ItemDropConfigs{};
    int MinMergesCountToSpawnItem = 0;
    int MaxMergesCountToSpawnItem = 0;
    bool DontSpawnMoreChanOneBubble = false;

    void Describe(JsonFields& fields);
};

} // namespace game
