#pragma once

#include <functional>
#include <vector>

#include "engine/scene/SceneNode.h"

namespace engine {

/// Holds the scene tree and gives its components their moments. The engine's own; game code uses Scenes.
class Stage {
public:
    Stage();

    static Stage& Get();

    SceneNode& SceneRoot() { return _sceneRoot; }
    /// Holds what survives scene loads.
    SceneNode& KeptRoot() { return _keptRoot; }
    void KeepAcrossLoads(SceneNode& node) { node.MoveUnder(_keptRoot, Keep::World); }

    /// Runs `build` with OnCreate and OnEnable held back until it is done.
    void Build(const std::function<void()>& build);

    void Update();
    void LateUpdate();
    /// Calls `moment` on every component that is active and enabled.
    void Broadcast(const std::function<void(Component&)>& moment);
    /// Frees what was destroyed in this frame, routines before their owners.
    void FreeDestroyed();

    int NodeCount() const;
    /// How often a node has been moved under another parent, so that what is derived from the tree can be cached.
    std::uint64_t Moves() const { return _moves; }
    /// How often the tree has changed its shape: a node added, removed, moved among its siblings, shown or hidden, or a
    /// component added, removed, enabled or disabled. What is worked out from that shape can be kept until it changes.
    std::uint64_t Reshapes() const { return _reshapes; }

private:
    friend class Component;
    friend class SceneNode;

    void Introduce(Component& component);
    void Enlist(Component& component);
    void FreeAtFrameEnd(Component& component) { _removed.push_back(component); }
    void Reshape() { ++_reshapes; }
    void StartNewcomers();
    void Run(Component::Pass pass, void (Component::*moment)());

    SceneNode _sceneRoot{"Scene"};
    SceneNode _keptRoot{"Kept"};
    int _buildDepth = 0;
    std::vector<Ref<Component>> _uncreated;
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, Component::PassCount> _passes;
    std::vector<Ref<Component>> _removed;
    std::uint64_t _moves = 0;
    std::uint64_t _reshapes = 1;
};

} // namespace engine
