#pragma once

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace engine {
class Sprite;
}

namespace game {

/// A sticker on its way down: it starts curled back on itself and rolls flat onto the page.
class StickyLabelController final : public Component {
public:
    /// From its start until the slot takes over.
    static constexpr float Duration = 1.45f;

    /// Lays it where `sticker`, which shows `sprite` at its own size, lies, and starts.
    void SetSticker(const Sprite& sprite, const SceneNode& sticker, bool mirrored, int sortingOrder);
    /// The same in a canvas, such as an album page: `picture` is the node whose image shows `sprite`, fitted to its
    /// rectangle. The label's own node belongs to that canvas.
    void SetSticker(const Sprite& sprite, SceneNode& picture);
};

} // namespace game
