#pragma once

#include <map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"
#include "game/board/effects/ParticleType.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class MergeParticleParams;

/// The game scene's bursts, by kind. The farm's are drawn by the farm's camera.
class ParticlesHolder final : public Component {
public:
    void Init();

    void EmitParticleByType(ParticleType type, Vec3 position, std::optional<Quat> rotation = {});
    MergeParticleParams& EmitMergeParticle(Vec3 position);
    /// With scraps of `texture`.
    MergeParticleParams& EmitMergeParticle(Vec3 position, Sprite texture);

private:
    struct ParticlePair {
        std::vector<Ref<ParticleSystem>> Particles;
        Ref<SceneNode> Transform;
    };

    std::map<ParticleType, ParticlePair> _particlesByType;
    Ref<MergeParticleParams> _mergeParticleParams;
};

} // namespace game
