#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace game {

/// A rolled-up map that opens from left to right.
class MapRollController final : public Component {
public:
    static constexpr float UnrollSeconds = 1.5f;

    /// Shows itself and starts. It takes its size from the picture; an empty one hides it.
    void Unroll(const Sprite& picture);
    /// Melts into the backdrop that has appeared beneath it.
    void FadeAway() const;

private:
    Ref<SpriteRenderer> _sheet;
};

} // namespace game
