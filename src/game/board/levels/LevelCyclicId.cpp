/*
 * Gives a play-through its text form and ties its two fields to the JSON keys "id" and "loop".
 */
#include "game/board/levels/LevelCyclicId.h"

#include "engine/json/JsonMapping.h"

namespace game {

std::string LevelCyclicId::ToString() const {
    return fmt::format(R"({{ id: "{}", loop: {} }})", Id, Loop);
}

void LevelCyclicId::Describe(JsonFields& fields) {
    fields("id", Id);
    fields("loop", Loop);
}

} // namespace game
