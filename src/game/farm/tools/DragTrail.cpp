/*
 * Switches a tool's trail on and off, with a delayed start that a later call cancels.
 */
#include "game/farm/tools/DragTrail.h"

#include "engine/render/TrailRenderer.h"

namespace game {

void DragTrail::SetActiveTrail(bool active) {
    // Without this, a start still waiting would turn the trail on after it was switched off.
    _starting.Stop();
    TrailRenderer& trail = *Trail;
    trail.Emitting = false;
    trail.Clear();
    trail.SetEnabled(active);
    if (active)
        _starting = Start(*this, StartEmitting());
}

Routine DragTrail::StartEmitting() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    Trail->Clear();
    Trail->Emitting = true;
    Trail->Clear();
}

} // namespace game
