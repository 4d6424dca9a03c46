#include "game/sdk/rii/PKRiiTypes.h"

#include "engine/json/JsonMapping.h"

namespace game {

void RCRiiRewardItemDTO::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("amount", Amount);
    fields("duration", Duration);
    fields("localization_code", LocalizationCode);
    fields("probability", Probability);
}

} // namespace game
