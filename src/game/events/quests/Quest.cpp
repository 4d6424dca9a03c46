#include "game/events/quests/Quest.h"

#include "engine/json/JsonMapping.h"

namespace game {

void QuestReward::Describe(JsonFields& fields) {
    fields("itemType", ItemType);
    fields("amount", Amount);
}

void CustomQuestProperties::Describe(JsonFields& fields) {
    fields("customValue", CustomValue);
    fields("questName", QuestName);
    fields("showArrow", ShowArrow);
    fields("showPlayerArrow", ShowPlayerArrow);
    fields("showPanelFinger", ShowPanelFinger);
    fields("adaptiveOffer", AdaptiveOffer);
    fields("gachaTicketsCount", GachaTicketsCount);
    fields("trackingIndex", TrackingIndex);
}

void Quest::Describe(JsonFields& fields) {
    fields("guid", Guid);
    fields("type", Type);
    fields("disabled", Disabled);
    fields("allowReorder", AllowReorder);
    fields("itemResourceType", ItemResourceType);
    fields("farmResourceType", FarmResourceType);
    fields("value", Value);
    fields("customQuestId", CustomQuestId);
    fields("customProperties", CustomProperties);
    fields("rewards", Rewards);
    fields("useProgressive", UseProgressive);
}

void QuestsRange::Describe(JsonFields& fields) {
    fields("guidFrom", GuidFrom);
    fields("guidTo", GuidTo);
}

void QuestsRangedData::Describe(JsonFields& fields) {
    fields("range", Range);
    fields("completeExperienceReward", CompleteExperienceReward);
}

} // namespace game
