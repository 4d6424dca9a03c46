#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include "engine/base/Allocator.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

namespace engine::Scenes {
namespace {

struct Director {
    Application App;
    int Current = -1;
    std::optional<int> Next;
    Owned<SceneLoad> Background;
};

Director& State() {
    return Global<Director>();
}

// What is destroyed may make more on its way out.
void Empty(SceneNode& root) {
    while (root.ChildCount() > 0)
        root.DestroyChildren();
    Stage::Get().FreeDestroyed();
}

void Switch(int index) {
    Stage& stage = Stage::Get();
    Empty(stage.SceneRoot());
    // The old scene's memory is free now, in holes among what lasts across loads. The allocator would keep every page
    // of it for ever; the next scene takes back what it needs, and the rest goes back to the system, so that resident
    // memory does not climb level by level.
    GiveBackFreedMemory();
    State().Current = index;
    Guarded([&] { stage.Build([&] { State().App.Scenes[index](stage.SceneRoot()); }); });
}

} // namespace

void Load(int index) {
    if (index < 0 || index >= std::ssize(State().App.Scenes))
        throw std::out_of_range(fmt::format("There is no scene {}", index));
    State().Next = index;
    State().Background.reset();
}

Ref<SceneLoad> LoadInBackground(int index) {
    Load(index);
    State().Background = MakeOwned<SceneLoad>();
    return *State().Background;
}

bool IsLoadPending() {
    return State().Next.has_value();
}

int CurrentIndex() {
    return State().Current;
}

SceneNode& NewNode(std::string name) {
    return Stage::Get().SceneRoot().AddChild(std::move(name));
}

void KeepAcrossLoads(AnyNode node) {
    Stage::Get().KeepAcrossLoads(*node);
}

std::vector<Ref<Component>> AllComponents() {
    auto all = Stage::Get().KeptRoot().ComponentsInChildren();
    const auto inScene = Stage::Get().SceneRoot().ComponentsInChildren();
    all.insert(all.end(), inScene.begin(), inScene.end());
    return all;
}

void VisitActive(const std::function<void(Component&)>& visit) {
    const auto walk = [&](const auto& self, const SceneNode& node) -> void {
        if (!node.IsActiveInHierarchy())
            return;
        for (int i = 0; i < node.ComponentCount(); ++i)
            if (Component& component = node.ComponentAt(i); component.IsAlive())
                visit(component);
        for (const SceneNode& child : node.Children())
            self(self, child);
    };
    walk(walk, Stage::Get().KeptRoot());
    walk(walk, Stage::Get().SceneRoot());
}

std::optional<int> LayerNamed(std::string_view name) {
    const auto& layers = State().App.Layers;
    const auto layer = std::ranges::find(layers, name);
    return layer == layers.end() ? std::nullopt : std::optional<int>(layer - layers.begin());
}

void Launch(Application application) {
    const Application& app = State().App = std::move(application);
    if (app.BeforeFirstScene)
        Guarded(app.BeforeFirstScene);
    if (!app.Scenes.empty())
        Switch(0);
    if (app.AfterFirstScene)
        Guarded(app.AfterFirstScene);
}

void EndFrame() {
    Director& director = State();
    if (!director.Next)
        return;
    // Scenes are built from code, so there is nothing to fetch: a background load is ready after one frame.
    if (SceneLoad* load = director.Background.get())
        if (std::exchange(load->Progress, SceneLoad::Ready) < SceneLoad::Ready || !load->AllowActivation)
            return;
    director.Background.reset();
    Switch(*std::exchange(director.Next, std::nullopt));
}

void DestroyAll() {
    Empty(Stage::Get().SceneRoot());
    Empty(Stage::Get().KeptRoot());
    Empty(Stage::Get().SceneRoot());
}

} // namespace engine::Scenes
