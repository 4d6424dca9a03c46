#pragma once

#include <vector>

#include "engine/ui/ParticleGraphic.h"
#include "game/Prelude.h"

namespace game {

/// The board's merge puff in a canvas, for a scene that is drawn among the windows, such as the pack's: the same
/// parts, with or without scraps of a picture.
class MergeParticleGraphic final : public Component {
public:
    /// Makes one under `parent`, drawn `pixelsPerUnit` to a unit of the board.
    static MergeParticleGraphic& Create(SceneNode& parent, float pixelsPerUnit);

    void PlayParticle(Vec3 position, bool enableDebris);
    /// An empty sprite leaves the previous one.
    void SetDebrisParticleTexture(Sprite texture);

private:
    static void Emit(ParticleGraphic& part);

    std::vector<Ref<ParticleGraphic>> _puff;
    Ref<ParticleGraphic> _debris;
};

} // namespace game
