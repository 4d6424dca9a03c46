/*
 * Turns the JSON text of one reward into a record through the key table in Describe. Malformed
 * text, a value that is not an object and a JsonError from the mapping end alike, as no value.
 */
#include "game/sdk/rii/PKRiiTypes.h"

#include "engine/json/JsonMapping.h"

namespace game {

std::optional<RCRiiRewardItemDTO> RCRiiRewardItemDTO::Parse(std::string_view json) {
    try {
        const Json document = Json::Parse(json);
        if (!document.IsObject())
            return std::nullopt;
        return FromJson<RCRiiRewardItemDTO>(document);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void RCRiiRewardItemDTO::Describe(JsonFields& fields) {
    fields("type", Type);
    fields("amount", Amount);
    fields("duration", Duration);
    fields("localization_code", LocalizationCode);
    fields("probability", Probability);
}

} // namespace game
