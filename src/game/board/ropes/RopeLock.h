#pragma once

#include <string_view>

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class WorldText;
} // namespace engine

namespace game {

/// The padlock on the current rope, with the merges that are still needed.
class RopeLock final : public Component {
public:
    void SetCounterText(std::string_view text) const;
    void Break() const;
    /// The world rectangle that the padlock takes once it has popped in, also while it is hidden.
    Rect Extent() const;

private:
    friend void LayOut(RopeLock& lock);

    Ref<SpriteRenderer> _padlock;
    Ref<WorldText> _counter;
    Ref<ParticleSystem> _lockParticle;
};

} // namespace game
