#include "game/events/quests/QuestExtensions.h"

#include "engine/json/JsonError.h"

namespace game {

std::vector<Quest> QuestExtensions::AsIndexed(std::vector<Quest> quests) {
    int next = 0;
    for (Quest& quest : quests) {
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

} // namespace game
