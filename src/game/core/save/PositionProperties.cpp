/*
 * Maps a board position to and from JSON and converts it to and from engine coordinates. ToVector3
 * leaves the rotation out, so converting there and back draws a new turn.
 */
#include "game/core/save/PositionProperties.h"

#include "engine/base/Random.h"
#include "engine/json/JsonMapping.h"

namespace game {

void PositionProperties::Describe(JsonFields& fields) {
    fields("xPosition", XPosition);
    fields("yPosition", YPosition);
    fields("zRotation", ZRotation);
}

Vec3 PositionPropertiesHelpers::ToVector3(const PositionProperties& position) {
    return {position.XPosition, position.YPosition, 0.0f};
}

PositionProperties PositionPropertiesHelpers::ToPositionProperties(Point position) {
    constexpr int HalfTurn = 180;
    // Half a turn either way, from -180 to 180 degrees, covers every direction.
    return {position.x, position.y, static_cast<float>(Chance().Range(-HalfTurn, HalfTurn))};
}

} // namespace game
