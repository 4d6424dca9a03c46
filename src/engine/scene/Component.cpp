/*
 * Drives a component through creation, activation and destruction, with Refresh as the single
 * place where the flags turn into OnEnable or OnDisable.
 */
#include "engine/scene/Component.h"

#include "engine/async/Fiber.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Stage.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        Stage::Get().Reshape();
    Refresh();
}

void Component::DestroyComponent() {
    if (!IsAlive())
        return;
    // Must precede Bury, whose Refresh sends OnDisable only once the component counts as dead.
    MarkDead();
    Stage::Get().Reshape();
    _node->Bury(*this);
    Stage::Get().FreeAtFrameEnd(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActiveInHierarchy())
        return {};
    _hostsRoutines = true;
    return RoutineHandle(Fiber::Launch(*this, std::move(routine), Fiber::Kind::Hosted));
}

void Component::EndHostedRoutines() {
    if (std::exchange(_hostsRoutines, false))
        Fiber::StopAll(*this, Fiber::Kind::Hosted);
}

void Component::Create() {
    if (_created || !IsAlive())
        return;
    // Set before the handler runs, so a nested Create returns at once.
    _created = true;
    Guarded([this] { OnCreate(); });
    Refresh();
}

void Component::Refresh() {
    const bool active = _created && _enabled && IsAlive() && _node->IsActiveInHierarchy();
    if (active == _active)
        return;
    // Stored before the handler, so a Refresh from inside it compares with the new state and does
    // not repeat the call.
    _active = active;
    if (active) {
        Stage::Get().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Guarded([this] { OnDisable(); });
    }
}

} // namespace engine
