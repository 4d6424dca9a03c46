#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/scene/SceneNode.h"

namespace engine {

namespace detail {
Object& Instantiate(const std::string& name, const std::function<Object&(SceneNode&)>& build, Ref<SceneNode> parent);
} // namespace detail

/// A recipe for an object: a function that fills a fresh node and returns its main component (or the node).
/// No OnCreate or OnEnable runs until the function has returned. `T` may be only forward-declared where it is stored.
template <class T>
class Template {
public:
    Template() = default;

    template <class Build>
    Template(std::string name, Build build)
        : _name(std::move(name)),
          _build([build = std::move(build)](SceneNode& node) -> Object& { return static_cast<T&>(build(node)); }) {}

    template <std::derived_from<T> Derived>
    Template(const Template<Derived>& other) : _name(other._name), _build(other._build) {}

    explicit operator bool() const { return static_cast<bool>(_build); }
    const std::string& Name() const { return _name; }

    /// Makes one at the top of the scene.
    T& Instantiate() const { return static_cast<T&>(detail::Instantiate(_name, _build, nullptr)); }
    /// Makes one as the last child of `parent`.
    T& Instantiate(AnyNode parent) const { return static_cast<T&>(detail::Instantiate(_name, _build, *parent)); }

private:
    template <class>
    friend class Template;

    std::string _name;
    std::function<Object&(SceneNode&)> _build;
};

/// Pairs the nodes and components of a duplicated tree with their copies.
class Twins {
public:
    /// Points `handle` at the copy of its object. One that points outside the tree is left alone.
    template <class T>
    void Relink(Ref<T>& handle) const {
        if (const auto twin = _copies.find(handle.Get()); twin != _copies.end())
            handle = static_cast<T*>(twin->second);
    }

    /// See Duplicate.
    SceneNode& Copy(const SceneNode& original, Ref<SceneNode> parent);

private:
    void CopyInto(SceneNode& copy, const SceneNode& original);

    std::unordered_map<const Object*, Object*> _copies;
};

/// Copies a live node with all below it, as it looks now, under `parent` or else to the top of the scene.
/// The copy has the same local placement, and the components that can be cloned (see Component::Clone).
SceneNode& Duplicate(const SceneNode& original, Ref<SceneNode> parent = nullptr);

/// Duplicates the component's node and returns the component's copy.
template <std::derived_from<Component> T>
T& Duplicate(T& original, Ref<SceneNode> parent = nullptr) {
    Twins twins;
    twins.Copy(original.Node(), parent);
    Ref<T> copy = original;
    twins.Relink(copy);
    if (copy == &original)
        throw std::logic_error("A component on " + original.Node().Path() + " cannot be cloned");
    return *copy;
}

} // namespace engine
