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

/// The name of logs and analytics, such as "MergeStickers: 45 (cecc640)". Throws std::out_of_range for a Custom quest.
std::string AsVisualString(const Quest& quest);
/// With its index in front, "_" for none, as the content editor lists quests.
std::string AsVisualString(const Quest& quest, int index);
/// The two characters after the GUID's last dash, then its last five.
std::string GetGuidSuffix(const Quest& quest);
inline std::string CustomQuestIdVisualString() {
    return " (custom)";
}
bool IsCustomId(const Quest& quest, CustomQuestId id);
bool IsCustomId(const Quest& quest, CustomQuestId id, bool enabled);

} // namespace QuestExtensions

} // namespace game
