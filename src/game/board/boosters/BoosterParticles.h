#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/Prelude.h"

namespace game {

class Sticker;

/// Sparkles that follow a node for a few seconds, and then fade out.
class BoosterSceneNodeParticle : public Component {
public:
    explicit BoosterSceneNodeParticle(ParticleSystem& particles) : _particles(particles) {}

    bool IsActive() const { return _disableTimer.IsActive(); }
    void SetupParticle(SceneNode& target);
    /// Only while it is active.
    void SetNewTarget(SceneNode& newTarget);
    void DisableParticle();

    void LateUpdate() override;

private:
    Ref<ParticleSystem> _particles;
    Ref<SceneNode> _target;
    Tween _disableTimer;
};

/// The same on a sticker, ending early when the sticker leaves the board.
class BoosterStickerParticle final : public BoosterSceneNodeParticle {
public:
    using BoosterSceneNodeParticle::BoosterSceneNodeParticle;

    void SetupParticle(Sticker& sticker);

private:
    Ref<Sticker> _sticker;
};

/// Hands out an effect that is not active, and makes one when there is none.
template <class Effect>
struct BoosterParticlePool {
    Effect& Take(SceneNode& parent) {
        for (const Ref<Effect>& effect : Effects)
            if (!effect->IsActive())
                return *effect;
        return *Effects.emplace_back(Prefab.Instantiate(parent));
    }

    Template<Effect> Prefab;
    std::vector<Ref<Effect>> Effects;
};

} // namespace game
