#pragma once

#include "engine/motion/Tween.h"
#include "game/board/items/FieldObject.h"

namespace game {

/// A board item that offers something for a limited time, which passes only while the item is on the screen.
class ExpiringItem : public Component, public ILogic, public IClickable, public IBreakStoneInteraction {
public:
    /// Seconds.
    float Timer() const { return _timeLeft ? *_timeLeft : 0; }
    PositionProperties Position() const { return FieldObject->GetPositionProperties(); }
    game::CollectableInitiatorId CollectableInitiatorId() const final { return CollectableInitiatorType::Bubble; }
    void BreakStoneInteraction(Vec3 position) final;
    void PlayDestroyLockParticle() const;
    void DestroyBubble() const { FieldObject->DestroyFieldObject(); }

    void Update() override;

    /// Stops its time, so that it outlasts the video that pays for it.
    bool IsHeld = false;
    Ref<game::FieldObject> FieldObject;

protected:
    /// `timeLeft` is the field of its own record that is to count down.
    void StartCountdown(CoreContainer& core, float& timeLeft);

    Ref<CoreContainer> _coreContainer;
    Ref<SceneNode> _viewParrent;
    float _selectorSize = 1;

private:
    float* _timeLeft = nullptr;
    /// The frame it appeared in.
    std::int64_t _since = 0;
    Tween _breakStoneSequence;
};

} // namespace game
