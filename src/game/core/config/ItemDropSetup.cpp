#include "game/core/config/ItemDropSetup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/json/JsonMapping.h"
#include "game/common/collections/EnumerableExtensions.h"

namespace game {

std::optional<ItemDropConfig> ItemDropConfig::GetRandomItemByWeight(const std::vector<ItemDropConfig>& items,
                                                                    const std::vector<game::ItemType>& ignoreList,
                                                                    bool ignoreBubbles) {
    std::vector<ItemDropConfig> candidates = items;
    std::erase_if(candidates, [&](const ItemDropConfig& item) {
        return (ignoreBubbles && item.IsBubble) || std::ranges::count(ignoreList, item.ItemType) > 0;
    });

    std::int64_t total = 0;
    for (const ItemDropConfig& item : candidates)
        total += item.Weight;
    if (total <= 0)
        return std::nullopt;
    return EnumerableExtensions::RandomElementByWeight(candidates, &ItemDropConfig::Weight);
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
