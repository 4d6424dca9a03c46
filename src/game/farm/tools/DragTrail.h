#pragma once

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class TrailRenderer;
}

namespace game {

/// The streak that a tool leaves across the field.
class DragTrail final : public Component {
public:
    /// Turning it on waits two frames before it streaks, so that the jump from the icon's slot leaves no line.
    void SetActiveTrail(bool active);

    Ref<TrailRenderer> Trail;

private:
    Routine StartEmitting();

    RoutineHandle _starting;
};

} // namespace game
