#pragma once

#include "game/events/quests/QuestExtensions.h"

namespace game {

/// The quest chain. Reading refuses a repeated quest and a range that names an unknown one.
struct QuestsSetup {
    bool EnableQuests = false;
    std::vector<Quest> Quests{};
    /// Played in turn for ever once the chain is done.
    std::vector<Quest> EndlessQuests{};
    std::vector<game::QuestsRangedData> QuestsRangedData{};
    int EndlessQuestCompleteExperienceReward = 0;
    bool UseProgressive = false;
    QuestExtensions::QuestsByGuid QuestsByGuid{};

    QuestsSetup() = default;
    /// The section with another chain, switched off.
    QuestsSetup(const QuestsSetup& section, std::vector<Quest> quests, bool useProgressive);

    void Describe(JsonFields& fields);

private:
    void IndexQuests();
};

} // namespace game
