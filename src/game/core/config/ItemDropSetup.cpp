#include "game/core/config/ItemDropSetup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/json/JsonMapping.h"

namespace game {

std::optional<ItemDropConfig> ItemDropConfig::GetRandomItemByWeight(const std::vector<ItemDropConfig>& items,
                                                                    const std::vector<game::ItemType>& ignoreList,
                                                                    bool ignoreBubbles) {
    std::vector<ItemDropConfig> candidates = items;
    std::erase_if(candidates, [&](const ItemDropConfig& item) {
        return (ignoreBubbles && item.IsBubble) || std::ranges::count(ignoreList, item.ItemType) > 0;
    });

    std::int64_t total = 0;
    for (const ItemDropConfig& item : candidates) {
        total += item.Weight;
    }
    if (total <= 0) {
        return std::nullopt;
    }

    std::int64_t draw = Chance().Range(std::int64_t{0}, total);
    for (const ItemDropConfig& item : candidates) {
        draw -= item.Weight;
        if (draw < 0) {
            return item;
        }
    }
    return candidates.back();
}

void ItemDropConfig::Describe(JsonFields& fields) {
    fields("ItemType", ItemType);
    fields("IsBubble", IsBubble);
    fields("Weight", Weight);
    fields("Step", Step);
}

void ItemDropSetup::Describe(JsonFields& fields) {
    fields("itemDropConfigs", ItemDropConfigs);
    fields("minMergesCountToSpawnItem", MinMergesCountToSpawnItem);
    fields("maxMergesCountToSpawnItem", MaxMergesCountToSpawnItem);
    fields("dontSpawnMoreChanOneBubble", DontSpawnMoreChanOneBubble);
}

} // namespace game
