#pragma once

#include "engine/motion/Tween.h"
#include "game/Prelude.h"

namespace game {

/// The jolt of something that a stone-breaking wave has reached. The node rests at scale 1.
inline Tween WavePulse(SceneNode& node, float peak = 1.2f, float settleSeconds = 0.2f) {
    constexpr float RiseSeconds = 0.05f;
    return Sequence(node)
        .Append(Tween::Scale(node, peak, RiseSeconds).Ease(Ease::InSine))
        .Append(Tween::Scale(node, 1.0f, settleSeconds).Ease(Ease::OutSine));
}

} // namespace game
