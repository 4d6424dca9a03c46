#pragma once

#include "game/common/UiForward.h"

namespace engine {
class ParticleGraphic;
}

namespace game {

/// The bin that stickers are dragged to.
class TrashButtonPanel final : public Component {
public:
    /// Makes `ui` a bin of that width.
    static TrashButtonPanel& Build(Ui ui, float width);

    void PlayTrashAnimation() const;

    Ref<Button> TrashButton;

private:
    Ref<ClipPlayer> _animation;
    Ref<ParticleGraphic> _trashParticles;
};

} // namespace game
