/*
 * Flattens a quest and its optional presentation into plain fields, and rebuilds a quest from the
 * flat form. The way in goes through both From functions, the quest's calling the properties' one,
 * while the way back reads the outer fields alone.
 */
#include "game/events/quests/SerializedQuest.h"

#include "game/events/quests/QuestExtensions.h"

namespace game {

// An absent value and one set to the fallback come out alike: no ShowArrow and a ShowArrow of
// false both give false.
SerializedCustomQuestProperties SerializedCustomQuestProperties::From(const CustomQuestProperties& properties) {
    return {._customValue = properties.CustomValue.value_or(""),
            ._questName = properties.QuestName.value_or(""),
            ._showArrow = properties.ShowArrow.value_or(false),
            ._showPlayerArrow = properties.ShowPlayerArrow.value_or(false),
            ._showPanelFinger = properties.ShowPanelFinger.value_or(false),
            ._adaptiveOffer = properties.AdaptiveOffer.value_or(-1),
            ._gachaTicketsCount = properties.GachaTicketsCount.value_or(-1)};
}

SerializedQuest SerializedQuest::From(const Quest& quest, int index) {
    // Designated initializers must keep the order in which the struct declares its fields. A quest
    // without custom properties passes a default-made set through the same conversion.
    return {._questName = QuestExtensions::AsVisualString(quest, index),
            ._guid = quest.Guid.ToString(),
            ._type = quest.Type,
            ._disabled = quest.Disabled,
            ._allowReorder = quest.AllowReorder,
            ._itemResourceType = quest.ItemResourceType,
            ._farmResourceType = quest.FarmResourceType,
            ._value = quest.Value,
            ._customQuestId = quest.CustomQuestId,
            ._customProperties =
                SerializedCustomQuestProperties::From(quest.CustomProperties.value_or(CustomQuestProperties{})),
            .ModelIndex = quest.ModelIndex};
}

Quest SerializedQuest::AsModel() const {
    // Fields not named here, ModelIndex among them, keep Quest's own defaults.
    return {.Guid = Guid::Parse(_guid).value_or(Guid{}),
            .Type = _type,
            .Disabled = _disabled,
            .AllowReorder = _allowReorder,
            .ItemResourceType = _itemResourceType,
            .FarmResourceType = _farmResourceType,
            .Value = _value,
            .CustomQuestId = _customQuestId};
}

} // namespace game
