#include "game/events/quests/Quest.h"

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {
namespace {

/// Outside the table of types, so that no kind counts it.
constexpr auto UnknownType = static_cast<QuestType>(std::numeric_limits<std::uint8_t>::max());

// A type that this game does not know stops only its own quest, when the chain reaches it, and not the whole section.
QuestType ReadType(const JsonFields& fields) {
    try {
        return fields.ReadOnly<QuestType>("type").value_or(QuestType::None);
    } catch (const JsonError&) {
        return UnknownType;
    }
}

} // namespace

void QuestReward::Describe(JsonFields& fields) {
    fields("itemType", ItemType);
    fields.AtLeast("amount", Amount, 0);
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
    if (fields.IsReading())
        Type = ReadType(fields);
    else
        fields("type", Type);
    fields("disabled", Disabled);
    fields("allowReorder", AllowReorder);
    fields("itemResourceType", ItemResourceType);
    fields("farmResourceType", FarmResourceType);
    fields.AtLeast("value", Value, 0);
    fields("customQuestId", CustomQuestId);
    fields("customProperties", CustomProperties);
    fields.AtMost("rewards", Rewards, ConfigBounds::Parts);
    fields("useProgressive", UseProgressive);
}

void QuestsRange::Describe(JsonFields& fields) {
    fields("guidFrom", GuidFrom);
    fields("guidTo", GuidTo);
}

void QuestsRangedData::Describe(JsonFields& fields) {
    fields("range", Range);
    fields.AtLeast("completeExperienceReward", CompleteExperienceReward, 0);
}

} // namespace game
