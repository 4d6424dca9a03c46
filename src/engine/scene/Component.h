#pragma once

#include <array>
#include <memory>

#include "engine/async/Routine.h"
#include "engine/base/Ref.h"

namespace engine {

class SceneNode;
class Twins;

/// Behaviour that hangs on a node. Make one with SceneNode::Add; the node owns it.
/// Each moment below is a callback boundary, and costs nothing unless it is overridden.
class Component : public Object {
public:
    Component() = default;
    /// For Clone: the copy is on no node yet.
    Component(const Component& other) : Object(), _enabled(other._enabled) {}
    Component& operator=(const Component&) = delete;

    SceneNode& Node() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is shown, and not destroyed.
    bool IsActiveAndEnabled() const { return _active; }

    /// Removes this component alone; `Node().Destroy()` removes the whole object.
    void DestroyComponent();

    /// Like Start, but the routine also ends when the node is hidden. On a hidden node nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { StopRoutines(*this); }

    /// Once, shown or hidden: at once when added to a live node, else when its scene or template is whole.
    virtual void OnCreate() {}
    /// Each time it becomes active and enabled.
    virtual void OnEnable() {}
    /// Once, in the first frame that finds it active and enabled, before its first update.
    virtual void OnStart() {}
    virtual void Update() {}
    /// After all updates, routines and tweens.
    virtual void LateUpdate() {}
    /// Each time it stops being active and enabled, which destruction includes.
    virtual void OnDisable() {}
    /// Inside the call that destroys it. Handles to it already test false.
    virtual void OnDestroy() {}

    /// These three reach every component that is active and enabled.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// The node has a new parent; `keptWorld` tells whether it kept its world placement or its local one.
    virtual void OnParentChanged(bool /*keptWorld*/) {}
    /// A child of the node was added, removed, moved among its siblings, shown or hidden.
    virtual void OnChildrenChanged() {}

    /// A copy for Duplicate, usually `std::make_unique<Self>(*this)`. A component that gives none is left out.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    /// Called on a copy once the whole tree is copied, to point its references into that tree.
    virtual void Relink(const Twins& /*twins*/) {}

private:
    friend class SceneNode;
    friend class Stage;
    friend class Twins;

    enum Pass { UpdatePass, LateUpdatePass, PassCount };

    /// Brings OnEnable and OnDisable in line with the flags.
    void Refresh();
    void Create();
    void EndHostedRoutines();

    SceneNode* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _active = false;
    bool _needsStart = true;
    bool _hostsRoutines = false;
    std::array<bool, PassCount> _wantsPass = {};
    std::array<bool, PassCount> _inPass = {};
};

} // namespace engine
