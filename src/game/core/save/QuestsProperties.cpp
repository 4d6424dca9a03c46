/*
 * Maps the quest chain's position to and from JSON, including the inherited start value, and
 * offers that 64-bit value as an int.
 */
#include "game/core/save/QuestsProperties.h"

#include "engine/json/JsonMapping.h"
#include "game/common/math/ConvertToIntSafe.h"

namespace game {

int IRunningQuestsProperties::IntStartRelativeValue() const {
    return MathUtils::ConvertToIntSafe(StartRelativeValue);
}

void QuestsProperties::Describe(JsonFields& fields) {
    // This key begins with a capital, unlike its neighbours, and saves depend on that spelling.
    fields("LaunchedQuest", LaunchedQuest);
    fields("startRelativeValue", StartRelativeValue);
    fields("endlessQuestIndex", EndlessQuestIndex);
    fields("completedQuests", CompletedQuests);
}

} // namespace game
