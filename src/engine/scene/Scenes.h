#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneNode.h"

namespace engine {

/// What an application is to the engine.
struct Application {
    /// By index; scene 0 comes first. Each makes its nodes under the root that it is given.
    std::vector<std::function<void(SceneNode& root)>> Scenes;
    std::function<void()> BeforeFirstScene;
    std::function<void()> AfterFirstScene;
    /// The names of the node layers, by number.
    std::vector<std::string> Layers;
};

/// A scene load in the background.
class SceneLoad : public Object {
public:
    /// What Progress stops at until the scene switches.
    static constexpr float Ready = 0.9f;

    float Progress = 0;
    /// While false the load waits at Ready.
    bool AllowActivation = true;
};

/// The current scene and the way to another. Loads take place when the frame ends; of several asked, the last counts.
namespace Scenes {

void Load(int index);
/// The handle tests false once the scene has switched.
Ref<SceneLoad> LoadInBackground(int index);
bool IsLoadPending();
/// -1 before the first scene.
int CurrentIndex();

/// A node at the top of the current scene.
SceneNode& NewNode(std::string name);
/// Moves a node, with all below it, out of reach of scene loads.
void KeepAcrossLoads(AnyNode node);

/// Every component in the scene or kept across loads, shown or hidden. It walks the whole tree.
std::vector<Ref<Component>> AllComponents();

template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> all;
    for (const Ref<Component>& component : AllComponents())
        if (const Ref<T> found = component.As<T>())
            all.push_back(found);
    return all;
}

/// Calls `visit` for each living component on a node that is active in the hierarchy, in the order of FindAll, without
/// entering a hidden branch or making a list of all; far cheaper than FindAll.
void VisitActive(const std::function<void(Component&)>& visit);

template <class T>
std::vector<Ref<T>> FindActive() {
    std::vector<Ref<T>> all;
    VisitActive([&](Component& component) {
        if (T* found = dynamic_cast<T*>(&component))
            all.push_back(found);
    });
    return all;
}

template <class T>
Ref<T> Find() {
    const auto all = FindAll<T>();
    return all.empty() ? Ref<T>() : all.front();
}

std::optional<int> LayerNamed(std::string_view name);

/// For the frame loop: runs the hooks and builds scene 0; carries out a pending load; destroys every node.
void Launch(Application application);
void EndFrame();
void DestroyAll();

} // namespace Scenes
} // namespace engine
