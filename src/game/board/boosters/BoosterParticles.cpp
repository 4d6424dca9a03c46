/*
 * Keeps a particle effect on a moving target by copying its position in each LateUpdate, until a
 * timer or the sticker's end stops it. The running timer is what marks an effect as active, and so
 * as taken in the pool.
 */
#include "game/board/boosters/BoosterParticles.h"

#include "engine/render/ParticleSystem.h"
#include "game/board/items/Sticker.h"

namespace game {

void BoosterSceneNodeParticle::SetupParticle(SceneNode& target) {
    constexpr float LongestSeconds = 5;
    DisableParticle();
    // Must be set before SetNewTarget, which ignores the target while no timer runs.
    _disableTimer = Tween::After(LongestSeconds, {*this, &BoosterSceneNodeParticle::DisableParticle});
    SetNewTarget(target);
    _particles->Play();
}

void BoosterSceneNodeParticle::SetNewTarget(SceneNode& newTarget) {
    if (!IsActive())
        return;
    _target = newTarget;
    LateUpdate();
}

void BoosterSceneNodeParticle::DisableParticle() {
    _disableTimer.Kill();
    _particles->Stop();
    _target = nullptr;
}

void BoosterSceneNodeParticle::LateUpdate() {
    if (_target)
        Node().SetPosition(_target->Position());
}

void BoosterStickerParticle::SetupParticle(Sticker& sticker) {
    // An effect is reused, so the end of its former sticker must no longer stop it.
    if (_sticker) {
        _sticker->OnCompleted.Unsubscribe(*this);
        _sticker->OnDeactivated.Unsubscribe(*this);
    }
    _sticker = sticker;
    for (Signal<Sticker&>* end : {&sticker.OnCompleted, &sticker.OnDeactivated})
        end->Subscribe(*this, [this] { DisableParticle(); });
    BoosterSceneNodeParticle::SetupParticle(sticker.Node());
}

} // namespace game
