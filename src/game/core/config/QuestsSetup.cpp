/*
 * Reads the quest chain and builds its lookup by guid. IndexQuests serves both the reading and the
 * constructor that swaps the chain, so a repeated guid throws in either case.
 */
#include "game/core/config/QuestsSetup.h"

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {

// EnableQuests is not copied and keeps its default of false. The endless quests and ranges are
// taken over as the section already prepared them; only the new chain is indexed.
QuestsSetup::QuestsSetup(const QuestsSetup& section, std::vector<Quest> quests, bool useProgressive)
    : Quests(std::move(quests)), EndlessQuests(section.EndlessQuests), QuestsRangedData(section.QuestsRangedData),
      EndlessQuestCompleteExperienceReward(section.EndlessQuestCompleteExperienceReward),
      UseProgressive(useProgressive) {
    IndexQuests();
}

void QuestsSetup::Describe(JsonFields& fields) {
    fields("enableQuests", EnableQuests);
    fields.AtMost("quests", Quests, ConfigBounds::Entries);
    fields.AtMost("endlessQuests", EndlessQuests, ConfigBounds::Entries);
    fields.AtMost("questsRangedData", QuestsRangedData, ConfigBounds::Entries);
    fields.AtLeast("endlessQuestCompleteExperienceReward", EndlessQuestCompleteExperienceReward, 0);
    fields("useProgressive", UseProgressive);
    if (fields.IsReading()) {
        // Has to come first, because the ranges below are resolved against QuestsByGuid.
        IndexQuests();
        EndlessQuests = QuestExtensions::AsEndless(std::move(EndlessQuests));
        QuestsRangedData = QuestExtensions::AsIndexed(std::move(QuestsRangedData), QuestsByGuid);
    }
}

void QuestsSetup::IndexQuests() {
    // Indexing precedes the loop so that the lookup receives the indexed quests. The map holds its
    // own entries, so a later change to Quests does not reach it.
    Quests = QuestExtensions::AsIndexed(std::move(Quests));
    for (const Quest& quest : Quests) {
        if (!QuestsByGuid.emplace(quest.Guid, quest).second) {
            throw JsonError(fmt::format("{} is repeated.", quest.Guid.ToString()), "quests");
        }
    }
}

} // namespace game
