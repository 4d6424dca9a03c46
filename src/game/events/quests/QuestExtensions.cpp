/*
 * Prepares configured quests for use and gives them readable names. AsIndexed must number the
 * quests before they go into the GUID map, because the range functions copy ModelIndex from there.
 * Lists and ranges are taken by value and returned changed, so the caller's own stay as they were.
 */
#include "game/events/quests/QuestExtensions.h"

#include "engine/json/JsonError.h"

namespace game {

std::vector<Quest> QuestExtensions::AsIndexed(std::vector<Quest> quests) {
    int next = 0;
    for (Quest& quest : quests) {
        // Disabled quests use up no number: with the second of three disabled, the indices are 0,
        // NoIndex and 1.
        quest.ModelIndex = quest.Disabled ? Quest::NoIndex : next++;
    }
    return quests;
}

std::vector<Quest> QuestExtensions::AsEndless(std::vector<Quest> quests) {
    for (Quest& quest : quests) {
        quest.Endless = true;
    }
    return quests;
}

// No GUID means an open end and gives no index. An unknown one throws instead, since an empty
// result would silently widen the range.
std::optional<int> QuestExtensions::GetQuestIndex(const std::optional<Guid>& guid, const QuestsByGuid& quests) {
    if (!guid) {
        return std::nullopt;
    }
    const auto found = quests.find(*guid);
    if (found == quests.end()) {
        throw JsonError(fmt::format("A range names the unknown quest {}.", guid->ToString()));
    }
    return found->second.ModelIndex;
}

QuestsRange QuestExtensions::IndexRange(QuestsRange range, const QuestsByGuid& quests) {
    range.IndexFrom = GetQuestIndex(range.GuidFrom, quests);
    range.IndexTo = GetQuestIndex(range.GuidTo, quests);
    return range;
}

std::vector<QuestsRangedData> QuestExtensions::AsIndexed(std::vector<QuestsRangedData> rangedData,
                                                         const QuestsByGuid& quests) {
    for (QuestsRangedData& entry : rangedData) {
        entry.Range = IndexRange(entry.Range, quests);
    }
    return rangedData;
}

// For a last group of ce00000cc640 this gives cecc640. The text must have at least five characters
// for the second cut.
std::string QuestExtensions::GetGuidSuffix(const Quest& quest) {
    const std::string text = quest.Guid.ToString();
    const std::size_t dash = text.rfind('-');
    return text.substr(dash + 1, 2) + text.substr(text.size() - 5);
}

std::string QuestExtensions::AsVisualString(const Quest& quest) {
    using enum QuestType;
    std::string text;
    switch (quest.Type) {
    case None: text = "None"; break;
    case CollectResource:
    case SellResource:
    case Plant:
        text = fmt::format("{}: {} {} ({})", quest.Type, quest.ItemResourceType, quest.Value, GetGuidSuffix(quest));
        break;
    case ReachPlantLevel:
        text = fmt::format("{}: {} {} ({})", quest.Type, quest.FarmResourceType, quest.Value, GetGuidSuffix(quest));
        break;
    case MergeStickers:
    case CompleteLevel:
    case PlantAny:
    case UseHook:
    case UseWateringCan:
    case MergeAnyPlant:
    case StickSticker:
    case CompleteOrder:
    case ReachFarmLevel: text = fmt::format("{}: {} ({})", quest.Type, quest.Value, GetGuidSuffix(quest)); break;
    // Custom ends here, and so does a new quest type until it gets a case above.
    default: throw std::out_of_range(fmt::format("A quest of type {} has no name", quest.Type));
    }
    if (quest.CustomProperties && quest.CustomProperties->TrackingIndex)
        text += fmt::format("_{}", *quest.CustomProperties->TrackingIndex);
    // With TrackingIndex 3 an endless quest reads inf_UseHook: 5 (cecc640)_3.
    return quest.Endless ? "inf_" + text : text;
}

std::string QuestExtensions::AsVisualString(const Quest& quest, int index) {
    // Pads to three digits, so 7 becomes 007.
    const std::string number = index == Quest::NoIndex ? "_" : fmt::format("{:03}", index);
    return fmt::format("{}  {}{}", number, AsVisualString(quest), quest.Disabled ? "\t !DISABLED!" : "");
}

bool QuestExtensions::IsCustomId(const Quest& quest, CustomQuestId id) {
    return quest.Type == QuestType::Custom && quest.CustomQuestId == id;
}

bool QuestExtensions::IsCustomId(const Quest& quest, CustomQuestId id, bool enabled) {
    // With enabled false the state is not looked at: disabled quests match too.
    return IsCustomId(quest, id) && (!enabled || !quest.Disabled);
}

} // namespace game
