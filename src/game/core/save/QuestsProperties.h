#pragma once

#include <vector>

#include "engine/base/Guid.h"
#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// The part of the quests' record that the running quest's executor may see.
struct IRunningQuestsProperties {
    /// The quest's statistic when it was first launched; progress counts from here.
    std::int64_t StartRelativeValue = 0;

    int IntStartRelativeValue() const;
};

/// The saved position in the quest chain.
struct QuestsProperties : IRunningQuestsProperties {
    /// The GUID of the quest launched last, as text; empty before the first.
    std::string LaunchedQuest{};
    /// Endless quests completed.
    int EndlessQuestIndex = 0;
    std::vector<Guid> CompletedQuests{};

    void Describe(JsonFields& fields);
};

} // namespace game
