#pragma once

#include "engine/base/Signal.h"
#include "engine/input/PointerEvent.h"
#include "game/Prelude.h"

namespace game {

/// Makes a thing of the scenery give a little bounce when it is tapped.
class InteractiveClickObject final : public Component, public PressHandler {
public:
    static constexpr float Squeeze = 0.9f;
    static constexpr float HalfSeconds = 0.1f;

    void OnStart() override { _scale = Node().LocalScale(); }
    void OnPointerClick(PointerEvent& event) override;

    Signal<> OnClick;

private:
    Vec3 _scale{1};
};

} // namespace game
