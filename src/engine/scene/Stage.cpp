/*
 * Takes components from creation through their start and update passes to their release. Introduce
 * creates a component or queues it for the end of a build; Enlist puts it on the start queue and
 * the pass lists that Run walks. Callbacks may add or hide components midway, so the loops here go
 * by index or over a snapshot.
 */
#include "engine/scene/Stage.h"

#include "engine/async/Fiber.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

int CountBelow(const SceneNode& node) {
    int count = node.ChildCount();
    for (const SceneNode& child : node.Children())
        count += CountBelow(child);
    return count;
}

} // namespace

Stage::Stage() {
    _sceneRoot._isStageRoot = true;
    _keptRoot._isStageRoot = true;
}

Stage& Stage::Get() {
    return Global<Stage>();
}

// Builds nest, and only the outermost, when the depth is back at 0, creates what was queued. An
// exception is rethrown after that, so components queued before it still get their Create.
void Stage::Build(const std::function<void()>& build) {
    ++_buildDepth;
    std::exception_ptr failure;
    try {
        build();
    } catch (...) {
        failure = std::current_exception();
    }
    if (--_buildDepth == 0)
        for (const Ref<Component>& component : std::exchange(_uncreated, {}))
            component->Create();
    if (failure)
        std::rethrow_exception(failure);
}

void Stage::Introduce(Component& component) {
    if (_buildDepth > 0)
        _uncreated.push_back(component);
    else
        component.Create();
}

// `_inPass` stops a second entry when a component is enlisted again before Run has dropped it.
void Stage::Enlist(Component& component) {
    if (component._needsStart)
        _unstarted.push_back(component);
    for (int pass = 0; pass < Component::PassCount; ++pass)
        if (component._wantsPass[pass] && !std::exchange(component._inPass[pass], true))
            _passes[pass].push_back(component);
}

// The size is read anew on each turn, so what an OnStart enlists starts in the same sweep. An
// inactive component is dropped with `_needsStart` still set, so its next Enlist queues it again.
void Stage::StartNewcomers() {
    for (std::size_t i = 0; i < _unstarted.size(); ++i)
        if (Component* component = _unstarted[i].Get(); component && component->_active)
            if (std::exchange(component->_needsStart, false))
                Guarded([&] { component->OnStart(); });
    _unstarted.clear();
}

void Stage::Run(Component::Pass pass, void (Component::*moment)()) {
    StartNewcomers();
    auto& members = _passes[pass];
    // The count is fixed first: with 5 members, a sixth that joins during the pass waits for the
    // next Run.
    for (std::size_t i = 0, count = members.size(); i < count; ++i)
        if (Component* component = members[i].Get(); component && component->_active && !component->_needsStart)
            Guarded([&] { (component->*moment)(); });
    // Clearing `_inPass` as an inactive member leaves lets Enlist add it back later.
    std::erase_if(members, [pass](const Ref<Component>& component) {
        return !component || !(component->_inPass[pass] = component->_active);
    });
}

void Stage::Update() {
    Run(Component::UpdatePass, &Component::Update);
}

void Stage::LateUpdate() {
    Run(Component::LateUpdatePass, &Component::LateUpdate);
}

void Stage::Broadcast(const std::function<void(Component&)>& moment) {
    for (const SceneNode* root : {&_keptRoot, &_sceneRoot})
        for (const Ref<Component>& component : root->ComponentsInChildren())
            if (component->_active)
                Guarded([&] { moment(*component); });
}

void Stage::FreeDestroyed() {
    Fiber::Sweep();
    for (std::size_t i = 0; i < _removed.size(); ++i) {
        SceneNode& node = _removed[i]->Node();
        const auto place = std::ranges::find(node._components, &*_removed[i], &std::unique_ptr<Component>::get);
        // Ownership goes to Retire first, so erasing the slot does not delete the component on the
        // spot.
        Retire(std::move(*place));
        node._components.erase(place);
        ++node._componentsVersion;
    }
    _removed.clear();
    FreeRetiredObjects();
}

int Stage::NodeCount() const {
    return CountBelow(_sceneRoot) + CountBelow(_keptRoot);
}

} // namespace engine
