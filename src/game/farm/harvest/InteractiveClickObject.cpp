/*
 * Reports the tap, then squeezes the node and lets it back; restoring the start scale first keeps
 * quick taps from shrinking it further.
 */
#include "game/farm/harvest/InteractiveClickObject.h"

#include "engine/motion/Tween.h"

namespace game {

void InteractiveClickObject::OnPointerClick(PointerEvent&) {
    OnClick.Raise();
    Tween::KillOwnedBy(Node());
    Node().SetLocalScale(_scale);
    Tween::Scale(Node(), _scale * Squeeze, HalfSeconds)
        .Ease(Ease::InOutBack)
        .OnComplete({*this, [this] { Tween::Scale(Node(), _scale, HalfSeconds).Ease(Ease::InOutBack); }});
}

} // namespace game
