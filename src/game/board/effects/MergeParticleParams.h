#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/Prelude.h"

namespace game {

/// Scraps of a picture, thrown out by an effect.
class DebrisParticleSettings final : public Component {
public:
    explicit DebrisParticleSettings(ParticleSystem& debris) : _debris(debris) {}

    void SetTexture(Sprite texture) { _debris->Settings().Sprites = {std::move(texture)}; }
    void Emit() { _debris->EmitBurst(); }

private:
    Ref<ParticleSystem> _debris;
};

/// The puff of a merge or of a sticker being stuck, with or without scraps of the sticker. Puffs may overlap.
class MergeParticleParams final : public Component {
public:
    /// Makes one under `parent`, on its layer, sized for a sticker on the board.
    static MergeParticleParams& Create(SceneNode& parent, int sortingOrder);

    void PlayParticle(Vec3 position, bool enableDebris);
    /// An empty sprite leaves the previous one.
    void SetDebrisParticleTexture(Sprite texture);

private:
    std::vector<Ref<ParticleSystem>> _puff;
    Ref<DebrisParticleSettings> _debrisParticleSettings;
};

} // namespace game
