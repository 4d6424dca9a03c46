/*
 * Picks a random row from a weighted drop table and maps the table and its merge counts to JSON.
 * The pick works on a filtered copy, so the caller's table stays as it was.
 */
#include "game/core/config/ItemDropSetup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/json/JsonMapping.h"
#include "game/common/collections/EnumerableExtensions.h"
#include "game/core/config/ConfigBounds.h"

namespace game {

std::optional<ItemDropConfig> ItemDropConfig::GetRandomItemByWeight(const std::vector<ItemDropConfig>& items,
                                                                    const std::vector<game::ItemType>& ignoreList,
                                                                    bool ignoreBubbles) {
    std::vector<ItemDropConfig> candidates = items;
    // A row goes if its type is on the ignore list, or if it is a bubble and bubbles are ignored.
    // Its weight goes with it: rows of 3, 1 and a bubble of 6 leave a total of 4 when bubbles are
    // ignored.
    std::erase_if(candidates, [&](const ItemDropConfig& item) {
        return (ignoreBubbles && item.IsBubble) || std::ranges::count(ignoreList, item.ItemType) > 0;
    });

    // Summed in 64 bits because a few large int weights can pass the int range. The sum also keeps
    // an empty or weightless list away from the draw.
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
    fields.AtLeast("Weight", Weight, 0);
    fields("Step", Step);
}

void ItemDropSetup::Describe(JsonFields& fields) {
    fields.AtMost("itemDropConfigs", ItemDropConfigs, ConfigBounds::Entries);
    fields.AtLeast("minMergesCountToSpawnItem", MinMergesCountToSpawnItem, 1);
    fields.AtLeast("maxMergesCountToSpawnItem", MaxMergesCountToSpawnItem, 1);
    fields("dontSpawnMoreChanOneBubble", DontSpawnMoreChanOneBubble);
}

} // namespace game
