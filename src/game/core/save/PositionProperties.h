#pragma once

#include "engine/base/Math.h"
#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// Where a board object lies, in world units, and its turn in degrees.
struct PositionProperties {
    float XPosition = 0.0f;
    float YPosition = 0.0f;
    float ZRotation = 0.0f;

    PositionProperties() = default;
    PositionProperties(float x, float y, float rotation) : XPosition(x), YPosition(y), ZRotation(rotation) {}
    /// Takes z as the rotation.
    explicit PositionProperties(Vec3 values) : PositionProperties(values.x, values.y, values.z) {}

    bool operator==(const PositionProperties&) const = default;

    void Describe(JsonFields& fields);
};

namespace PositionPropertiesHelpers {

/// With z at 0.
Vec3 ToVector3(const PositionProperties& position);
/// With a random turn, for an item that is new on the board.
PositionProperties ToPositionProperties(Point position);

} // namespace PositionPropertiesHelpers

} // namespace game
