/*
 * Builds one graphic for each part of the merge puff and one for its debris, then replays them on
 * demand by moving their shared parent and firing each part's burst by hand.
 */
#include "game/board/effects/MergeParticleGraphic.h"

#include "engine/scene/SceneNode.h"
#include "engine/ui/RectTransform.h"
#include "game/board/effects/Bursts.h"

namespace game {

MergeParticleGraphic& MergeParticleGraphic::Create(SceneNode& parent, float pixelsPerUnit) {
    SceneNode& node = parent.AddChild("MergePuff");
    RectOf(node);
    auto& burst = node.Add<MergeParticleGraphic>();
    const auto add = [&](const ParticleSettings& settings) -> ParticleGraphic& {
        SceneNode& part = node.AddChild("Particles");
        // The settings are in board units, so this scale turns a size of 2 into 2 * pixelsPerUnit
        // on the canvas.
        part.SetLocalScale(pixelsPerUnit);
        return part.Add<ParticleGraphic>(settings);
    };
    for (const ParticleSettings& settings : Bursts::MergePuff())
        burst._puff.push_back(add(settings));
    burst._debris = add(Bursts::Debris());
    return burst;
}

void MergeParticleGraphic::Emit(ParticleGraphic& part) {
    // Only the first burst is fired; a part without one is skipped, since front() needs a
    // non-empty list.
    if (!part.Effect.Settings.Bursts.empty())
        part.Effect.Emit(part.Effect.Settings.Bursts.front(), part.Node().WorldMatrix());
}

void MergeParticleGraphic::PlayParticle(Vec3 position, bool enableDebris) {
    Node().SetActive(true).SetPosition(position);
    for (const Ref<ParticleGraphic>& part : _puff)
        Emit(*part);
    if (enableDebris)
        Emit(*_debris);
}

void MergeParticleGraphic::SetDebrisParticleTexture(Sprite texture) {
    if (texture)
        _debris->Effect.Settings.Sprites = {std::move(texture)};
}

} // namespace game
