#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// How re-parenting treats a node's placement.
enum class Keep { World, Local };

/// A named place in the scene tree with a 3D transform. It owns its children and its components.
/// World transforms are worked out when asked for and cached, so setting a local one is cheap.
class SceneNode final : public Object {
public:
    /// Use AddChild, or Scenes::NewNode for a node with no parent.
    explicit SceneNode(std::string name) : _name(std::move(name)) {}
    SceneNode(const SceneNode&) = delete;

    const std::string& Name() const { return _name; }
    SceneNode& SetName(std::string name);

    /// 0 to 31. Cameras and physics queries choose nodes by layer; a new child starts on its parent's.
    int Layer() const { return _layer; }
    SceneNode& SetLayer(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    /// Shown: this node and all above it are active.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    SceneNode& SetActive(bool active);

    /// Takes the node and all below it out of the scene now; the memory stays until the frame ends. Harmless twice.
    void Destroy();
    /// Destroys it after some game time, shown or hidden.
    void DestroyAfter(float seconds);
    void DestroyChildren();

    // The tree. A destroyed child leaves its parent's list at once.

    SceneNode& AddChild(std::string name);
    /// Null at the top of a scene.
    SceneNode* Parent() const;
    /// Null moves it to the top of the current scene. It becomes the last child.
    SceneNode& SetParent(Ref<SceneNode> parent, Keep keep = Keep::World);
    bool IsChildOf(const SceneNode& ancestorOrSelf) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneNode& Child(int index) const { return *_children.at(index); }
    /// The children in order, for a loop that leaves the list alone. ChildRefs is a snapshot for one that does not.
    auto Children() const {
        return _children | std::views::transform([](const auto& child) -> SceneNode& { return *child; });
    }
    std::vector<Ref<SceneNode>> ChildRefs() const;
    /// By a path of names such as "Header/Title"; null when there is none.
    SceneNode* FindChild(std::string_view path) const;
    /// The names from the top of the scene down, joined by slashes.
    std::string Path() const;

    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    SceneNode& SetSiblingIndex(int index);
    SceneNode& SetAsFirstSibling() { return SetSiblingIndex(0); }
    SceneNode& SetAsLastSibling() { return SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Components.

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        // An override makes the method T's own; a private one cannot be named at all. Either way T is called.
        constexpr bool updates = !requires {
            requires std::same_as<decltype(&T::Update), void (Component::*)()>;
        };
        constexpr bool late = !requires {
            requires std::same_as<decltype(&T::LateUpdate), void (Component::*)()>;
        };
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), {updates, late});
        return added;
    }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : _components)
            if (T* found = Cast<T>(*component))
                return found;
        return nullptr;
    }

    /// Like Find, but throws when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        return found ? *found : (ThrowMissing(typeid(T)), *found);
    }

    template <class T>
    T& FindOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// On this node or the nearest one above it.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// On this node or below it, depth first, hidden nodes included.
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i)
            found = _children[i]->FindInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<Ref<T>> FindAllInChildren() const {
        std::vector<Ref<T>> all;
        for (const Ref<Component>& component : ComponentsInChildren())
            if (T* found = Cast<T>(*component))
                all.push_back(found);
        return all;
    }

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    /// Changes whenever a component joins or leaves the list, so what is found among them can be cached.
    std::uint32_t ComponentsVersion() const { return _componentsVersion; }
    /// One that was destroyed in this frame is still listed; see Object::IsAlive.
    Component& ComponentAt(int index) const { return *_components.at(index); }
    std::vector<Ref<Component>> ComponentsInChildren() const;

    // Placement relative to the parent.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEuler() const { return ToEuler(_localRotation); }
    SceneNode& SetLocalPosition(Point position);
    SceneNode& SetLocalRotation(Quat rotation);
    SceneNode& SetLocalScale(ScaleFactors scale);
    SceneNode& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
    /// A turn about z alone.
    SceneNode& SetLocalAngle(float degrees) { return SetLocalEuler({0, 0, degrees}); }

    // Placement in the world.

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales above, which is exact unless a rotation skews them.
    Vec3 WorldScale() const;
    SceneNode& SetPosition(Point position);
    SceneNode& SetRotation(Quat rotation);
    SceneNode& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }
    SceneNode& SetAngle(float degrees) { return SetEuler({0, 0, degrees}); }

    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    const Mat4& WorldMatrix() const { return _worldStale ? UpdateWorldMatrix() : _worldMatrix; }
    Vec3 ToWorld(Point local) const { return WorldMatrix() * Vec4(static_cast<Vec3>(local), 1.0f); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Point world) const;
    /// Changes whenever the world placement may have, so what is derived from it can be cached.
    std::uint32_t PlacementVersion() const { return WorldMatrix(), _placementVersion; }

private:
    friend class Component;
    friend class Stage;
    friend class Twins;

    template <class T>
    static T* Cast(Component& component) {
        // What is on a destroyed node can still be found, since the node stays readable until the frame ends.
        if (!component.IsAlive() && component.Node().IsAlive())
            return nullptr;
        if constexpr (std::is_final_v<T>)
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        else
            return dynamic_cast<T*>(&component);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Attach(std::unique_ptr<Component> component, std::array<bool, Component::PassCount> passes);
    void Adopt(std::unique_ptr<SceneNode> child);
    std::unique_ptr<SceneNode> Detach();
    void MoveUnder(SceneNode& parent, Keep keep);
    void RefreshActive();
    bool InheritActive();
    void NotifyActivity();
    void NotifyChildrenChanged();
    void MarkTreeDead();
    void BuryTree();
    void Bury(Component& component);
    void Invalidate();
    const Mat4& UpdateWorldMatrix() const;

    std::string _name;
    SceneNode* _parent = nullptr;
    std::vector<std::unique_ptr<SceneNode>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = Vec3(1.0f);
    mutable Mat4 _worldMatrix;
    mutable std::uint32_t _placementVersion = 0;
    std::uint32_t _componentsVersion = 0;
    mutable bool _worldStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _isStageRoot = false;
    std::uint8_t _layer = 0;
};

/// A node given as itself, as one of its components, or as a handle to either. Only a parameter type.
class AnyNode {
public:
    AnyNode(SceneNode& node) : _node(node) {}
    AnyNode(const Component& component) : _node(component.Node()) {}
    template <class T>
    AnyNode(const Ref<T>& handle) : AnyNode(*handle) {}

    SceneNode& operator*() const { return _node; }
    SceneNode* operator->() const { return &_node; }

private:
    SceneNode& _node;
};

} // namespace engine
