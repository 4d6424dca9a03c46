/*
 * Makes a node tree from a build function or from an existing tree. Both run inside Stage::Build,
 * so components are created only after the tree is filled and, in a copy, relinked. CopyInto must
 * pair the whole tree in `_copies` before any Relink, since a handle may point at a node that is
 * copied later.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Stage.h"

namespace engine {
namespace {

SceneNode& NewChild(Ref<SceneNode> parent, const std::string& name) {
    return (parent.IsSet() ? *parent : Stage::Get().SceneRoot()).AddChild(name);
}

} // namespace

Object& detail::Instantiate(const std::string& name, const std::function<Object&(SceneNode&)>& build,
                            Ref<SceneNode> parent) {
    if (!build)
        throw std::logic_error("Instantiated an empty template");
    Object* made = nullptr;
    SceneNode& node = NewChild(parent, name);
    Stage::Get().Build([&] {
        try {
            made = &build(node);
        } catch (...) {
            // The half-filled node goes while creation is still held back. Build then rethrows, so
            // `made` is set whenever the return is reached.
            node.Destroy();
            throw;
        }
    });
    return *made;
}

SceneNode& Twins::Copy(const SceneNode& original, Ref<SceneNode> parent) {
    // With the original or a node below it as parent, CopyInto would meet the growing copy among
    // the children it walks.
    if (parent && parent->IsChildOf(original))
        throw std::logic_error("Cannot duplicate " + original.Path() + " into itself");
    SceneNode& copy = NewChild(parent, original.Name());
    Stage::Get().Build([&] {
        CopyInto(copy, original);
        for (const Ref<Component>& component : copy.ComponentsInChildren())
            component->Relink(*this);
    });
    return copy;
}

void Twins::CopyInto(SceneNode& copy, const SceneNode& original) {
    _copies[&original] = &copy;
    copy.SetLayer(original.Layer()).SetActive(original.IsActiveSelf());
    copy.SetLocalPosition(original.LocalPosition())
        .SetLocalRotation(original.LocalRotation())
        .SetLocalScale(original.LocalScale());
    for (const auto& component : original._components) {
        // A destroyed component is skipped on a live node but still cloned on a destroyed one. A
        // null clone leaves no pair, so handles to that component keep pointing at the original.
        if (auto clone = component->IsAlive() || !original.IsAlive() ? component->Clone() : nullptr) {
            _copies[component.get()] = clone.get();
            copy.Attach(std::move(clone), component->_wantsPass);
        }
    }
    for (const SceneNode& child : original.Children())
        CopyInto(copy.AddChild(child.Name()), child);
}

SceneNode& Duplicate(const SceneNode& original, Ref<SceneNode> parent) {
    return Twins().Copy(original, parent);
}

} // namespace engine
