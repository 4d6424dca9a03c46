#include "game/board/items/ExpiringItem.h"

#include "engine/base/Time.h"
#include "game/board/effects/ParticlesHolder.h"
#include "game/board/effects/WavePulse.h"
#include "game/core/roots/CoreContainer.h"

namespace game {

void ExpiringItem::StartCountdown(CoreContainer& core, float& timeLeft) {
    _coreContainer = core;
    _timeLeft = &timeLeft;
    _since = Time::Frame();
    FieldObject->Init(core);
    FieldObject->InitBreakStoneInteraction(*this);
}

void ExpiringItem::Update() {
    if (!_timeLeft || IsHeld)
        return;
    // The time of the frame that it appears in passed before it was there: at a launch, in starting the game.
    if (*_timeLeft <= 0)
        DestroyBubble();
    else if (Time::Frame() != _since)
        *_timeLeft -= Time::Delta();
}

void ExpiringItem::BreakStoneInteraction(Vec3) {
    _breakStoneSequence.Kill();
    _breakStoneSequence = WavePulse(*_viewParrent);
}

void ExpiringItem::PlayDestroyLockParticle() const {
    _coreContainer->ParticlesHolder->EmitParticleByType(ParticleType::BubbleExplosion, Node().Position(),
                                                        Node().Rotation());
}

} // namespace game
