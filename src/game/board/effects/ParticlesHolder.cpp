/*
 * Builds every burst once in Init and afterwards only moves and re-emits it, so Init has to run
 * before any Emit call. Bursts by type each have their own node, while all merge puffs share one
 * object, whose debris picture carries over from call to call.
 */
#include "game/board/effects/ParticlesHolder.h"

#include "game/board/BoardLayers.h"
#include "game/board/effects/Bursts.h"
#include "game/board/effects/MergeParticleParams.h"
#include "game/common/hud/Layers.h"

namespace game {
namespace {

/// In front of all that grows.
constexpr int FarmOrder = 30000;

} // namespace

void ParticlesHolder::Init() {
    _mergeParticleParams = MergeParticleParams::Create(Node(), BoardOrder::Particles);
    for (const auto& [type, effect] : Bursts::ByType()) {
        // Relies on the enum's order: LootboxExplosion comes before WaterSplash and goes to the
        // board, GrassSplash after it and goes to the farm.
        const bool onFarm = type >= ParticleType::WaterSplash;
        SceneNode& node = Node().AddChild("Burst").SetLayer(onFarm ? NodeLayer::Farm : NodeLayer::Board);
        _particlesByType[type] = {Bursts::AddTo(node, effect, onFarm ? FarmOrder : BoardOrder::Particles), node};
    }
}

void ParticlesHolder::EmitParticleByType(ParticleType type, Vec3 position, std::optional<Quat> rotation) {
    // Throws std::out_of_range for a type that ByType gave no effect.
    const ParticlePair& pair = _particlesByType.at(type);
    pair.Transform->SetPosition(position);
    if (rotation)
        pair.Transform->SetRotation(*rotation);
    for (const Ref<ParticleSystem>& particles : pair.Particles)
        particles->EmitBurst();
}

MergeParticleParams& ParticlesHolder::EmitMergeParticle(Vec3 position) {
    _mergeParticleParams->PlayParticle(position, false);
    return *_mergeParticleParams;
}

MergeParticleParams& ParticlesHolder::EmitMergeParticle(Vec3 position, Sprite texture) {
    // Set before playing, so that this burst already uses it; with an empty texture the scraps
    // still fly, in the previous picture.
    _mergeParticleParams->SetDebrisParticleTexture(std::move(texture));
    _mergeParticleParams->PlayParticle(position, true);
    return *_mergeParticleParams;
}

} // namespace game
