/*
 * Keeps the puff's systems and its debris under one node, so a single move places them all before
 * their bursts fire. The debris sits behind its own component, which lets its picture change
 * without touching the puff.
 */
#include "game/board/effects/MergeParticleParams.h"

#include "engine/scene/SceneNode.h"
#include "game/board/effects/Bursts.h"

namespace game {

MergeParticleParams& MergeParticleParams::Create(SceneNode& parent, int sortingOrder) {
    SceneNode& node = parent.AddChild("MergePuff");
    auto& params = node.Add<MergeParticleParams>();
    params._puff = Bursts::AddTo(node, Bursts::MergePuff(), sortingOrder);
    // The effect passed here has exactly one part, so front() is that part's system.
    ParticleSystem& debris = *Bursts::AddTo(node, {Bursts::Debris()}, sortingOrder).front();
    params._debrisParticleSettings = debris.Node().Add<DebrisParticleSettings>(debris);
    return params;
}

void MergeParticleParams::PlayParticle(Vec3 position, bool enableDebris) {
    Node().SetPosition(position);
    for (const Ref<ParticleSystem>& part : _puff)
        part->EmitBurst();
    if (enableDebris)
        _debrisParticleSettings->Emit();
}

void MergeParticleParams::SetDebrisParticleTexture(Sprite texture) {
    if (texture)
        _debrisParticleSettings->SetTexture(std::move(texture));
}

} // namespace game
