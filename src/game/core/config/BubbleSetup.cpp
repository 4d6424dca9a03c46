#include "game/core/config/BubbleSetup.h"

#include <algorithm>

#include "engine/json/JsonMapping.h"

namespace game {

void BubbleConfigData::Describe(JsonFields& fields) {
    fields("Type", Type);
    fields("TargetStep", TargetStep);
    fields("AllowOnMerge", AllowOnMerge);
    fields("ChanceToSpawn", ChanceToSpawn);
    fields("ReloadTime", ReloadTime);
    fields("AliveTime", AliveTime);
    fields("Price", Price);
}

const BubbleConfigData* BubbleSetup::GetConfigByType(ItemType type, int step) const {
    const auto rule = std::ranges::find_if(
        BubbleConfigDatas, [&](const BubbleConfigData& data) { return data.Type == type && data.TargetStep == step; });
    return rule == BubbleConfigDatas.end() ? nullptr : &*rule;
}

void BubbleSetup::Describe(JsonFields& fields) {
    fields("bubbleConfigDatas", BubbleConfigDatas);
    fields("enableBubbleRegularStickers", EnableBubbleRegularStickers);
    fields("useGlobalTimer", UseGlobalTimer);
    fields("TimerLength", TimerLength);
    fields("enableChances", EnableChances);
}

} // namespace game
