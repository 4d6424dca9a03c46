#pragma once

#include <map>

#include "game/events/quests/Quest.h"

namespace game {

namespace QuestExtensions {

using QuestsByGuid = std::map<Guid, Quest>;

/// Numbers the enabled quests from 0.
std::vector<Quest> AsIndexed(std::vector<Quest> quests);
std::vector<Quest> AsEndless(std::vector<Quest> quests);

/// These throw JsonError for a GUID that names no quest.
std::optional<int> GetQuestIndex(const std::optional<Guid>& guid, const QuestsByGuid& quests);
QuestsRange IndexRange(QuestsRange range, const QuestsByGuid& quests);
std::vector<QuestsRangedData> AsIndexed(std::vector<QuestsRangedData> rangedData, const QuestsByGuid& quests);

} // namespace QuestExtensions

} // namespace game
