#include "game/board/items/ExpiringItem.h"

#include "engine/base/Time.h"
#include "game/board/effects/ParticlesHolder.h"
#include "game/board/effects/WavePulse.h"
#include "game/core/roots/CoreContainer.h"

namespace game {

void ExpiringItem::StartCountdown(CoreContainer& core, float& timeLeft) {
    _coreContainer = core;
    _timeLeft = &timeLeft;
    FieldObject->Init(core);
    FieldObject->InitBreakStoneInteraction(*this);
}

void ExpiringItem::Update() {
    if (!_timeLeft || IsHeld)
        return;
    if (*_timeLeft > 0)
        *_timeLeft -= Time::Delta();
    else
        DestroyBubble();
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
