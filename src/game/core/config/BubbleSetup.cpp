/*
 * Maps the bubble rules to JSON and looks up the rule for an item. A rule applies to one pair of
 * type and step, and the lookup runs over the list in its configured order.
 */
#include "game/core/config/BubbleSetup.h"

#include <algorithm>

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {

void BubbleConfigData::Describe(JsonFields& fields) {
    fields("Type", Type);
    fields("TargetStep", TargetStep);
    fields("AllowOnMerge", AllowOnMerge);
    fields("ChanceToSpawn", ChanceToSpawn);
    fields.AtLeast("ReloadTime", ReloadTime, 0);
    fields.AtLeast("AliveTime", AliveTime, 0);
    fields.AtLeast("Price", Price, 0);
}

const BubbleConfigData* BubbleSetup::GetConfigByType(ItemType type, int step) const {
    // Both parts must match exactly, with no nearest step: given rules for steps 3 and 5, step 4
    // yields null. Of duplicates, the first wins.
    const auto rule = std::ranges::find_if(
        BubbleConfigDatas, [&](const BubbleConfigData& data) { return data.Type == type && data.TargetStep == step; });
    // Points into the vector, so it is valid only while the list stays unchanged.
    return rule == BubbleConfigDatas.end() ? nullptr : &*rule;
}

void BubbleSetup::Describe(JsonFields& fields) {
    fields.AtMost("bubbleConfigDatas", BubbleConfigDatas, ConfigBounds::Entries);
    fields("enableBubbleRegularStickers", EnableBubbleRegularStickers);
    fields("useGlobalTimer", UseGlobalTimer);
    fields.AtLeast("TimerLength", TimerLength, 0);
    fields("enableChances", EnableChances);
}

} // namespace game
