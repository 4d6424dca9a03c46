#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace game {

/// A rolled-up map that opens from left to right.
class MapRollController final : public Component {
public:
    static constexpr float UnrollSeconds = 1.5f;

    /// Shows itself and starts. It takes its size from the picture; an empty one hides it.
    void Unroll(const Sprite& picture);
};

} // namespace game
