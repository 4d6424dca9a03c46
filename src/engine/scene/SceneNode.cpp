/*
 * Keeps the scene tree: who owns whom, which nodes are shown, where they stand and how they die.
 * Changes follow one pattern: flags and links are settled first, and only then do component
 * handlers run, since a handler may change the tree again. Changes of structure or activity also
 * tell the Stage through Reshape. Placement is lazy: setters mark world matrices stale, and
 * UpdateWorldMatrix rebuilds one from its parent's. Loops that call handlers use indices or
 * snapshots, because the lists can grow or shrink under them.
 */
#include "engine/scene/SceneNode.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// How many calls of NotifyActivity are under way.
int notifications = 0;

// A zero scale cannot be undone, so that axis yields 0 instead of infinity: (4, 6, 2) by (2, 0, 1)
// gives (2, 0, 2).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] != 0.0f ? value[axis] / divisor[axis] : 0.0f;
    return value;
}

Routine DestroyLater(Ref<SceneNode> node, float seconds) {
    co_await Seconds(seconds);
    node->Destroy();
}

// Depth first: a node's own components come before those of its children, hidden ones included.
void Collect(const SceneNode& node, std::vector<Ref<Component>>& all) {
    for (int i = 0; i < node.ComponentCount(); ++i)
        all.push_back(node.ComponentAt(i));
    for (const SceneNode& child : node.Children())
        Collect(child, all);
}

} // namespace

SceneNode& SceneNode::SetName(std::string name) {
    _name = std::move(name);
    return *this;
}

SceneNode& SceneNode::SetLayer(int layer) {
    // Clamped before narrowing, so 40 becomes 31 and -3 becomes 0 rather than wrapping.
    _layer = static_cast<std::uint8_t>(std::clamp(layer, 0, 31));
    return *this;
}

SceneNode& SceneNode::SetActive(bool active) {
    if (active == _activeSelf || !IsAlive())
        return *this;
    _activeSelf = active;
    Stage::Get().Reshape();
    RefreshActive();
    if (_parent)
        _parent->NotifyChildrenChanged();
    return *this;
}

// All flags are settled before any component hears of it, so a handler sees a consistent tree. When that
// handler hides or moves a node that has yet to hear, the walk under way will miss it, so it is told here.
void SceneNode::RefreshActive() {
    if (InheritActive() || notifications > 0)
        NotifyActivity();
}

bool SceneNode::InheritActive() {
    // Descendants depend on this node only through the combined flag, so the walk ends wherever
    // that flag stays the same.
    const bool active = _activeSelf && IsAlive() && (!_parent || _parent->_activeInHierarchy);
    if (active == _activeInHierarchy)
        return false;
    _activeInHierarchy = active;
    // Hosted routines end during the settling walk, before any OnDisable is sent.
    if (!active)
        for (const auto& component : _components)
            component->EndHostedRoutines();
    for (const auto& child : _children)
        child->InheritActive();
    return true;
}

void SceneNode::NotifyActivity() {
    ++notifications;
    // Indexed, with the size read anew each time, because a handler may add components and
    // invalidate iterators.
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->Refresh();
    // Handlers may change the list; nothing is freed before the frame ends, so a snapshot is safe.
    for (const Ref<SceneNode>& child : ChildRefs())
        if (child->_activeSelf)
            child->NotifyActivity();
    --notifications;
}

void SceneNode::NotifyChildrenChanged() {
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component& component = *_components[i]; component.IsAlive())
            Guarded([&] { component.OnChildrenChanged(); });
}

void SceneNode::Destroy() {
    if (!IsAlive())
        return;
    // The whole tree is dead before the first handler runs, so no OnDisable or OnDestroy meets a
    // half-living branch.
    MarkTreeDead();
    // The node keeps its link upwards, so that its world placement stays readable for the rest of the frame.
    Retire(Detach());
    // Runs on a node its parent no longer owns, which works because retired nodes are kept until
    // the frame ends. Parents hear before their children.
    BuryTree();
    _parent->NotifyChildrenChanged();
}

void SceneNode::MarkTreeDead() {
    MarkDead();
    _activeInHierarchy = false;
    for (const auto& component : _components)
        component->MarkDead();
    for (const auto& child : _children)
        child->MarkTreeDead();
}

void SceneNode::BuryTree() {
    for (std::size_t i = 0; i < _components.size(); ++i)
        Bury(*_components[i]);
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->BuryTree();
}

// Expects a component already marked dead, so that Refresh sends OnDisable if it was active.
// Clearing `_created` limits OnDestroy to one call, and to components that had been created.
void SceneNode::Bury(Component& component) {
    component.Refresh();
    if (std::exchange(component._created, false))
        Guarded([&] { component.OnDestroy(); });
}

// Uses Start and not a hosted routine, so hiding the node does not cancel the countdown.
void SceneNode::DestroyAfter(float seconds) {
    Start(*this, DestroyLater(*this, seconds));
}

void SceneNode::DestroyChildren() {
    for (const Ref<SceneNode>& child : ChildRefs())
        if (child->_parent == this) // An earlier one's handler may have moved it to safety.
            child->Destroy();
}

SceneNode& SceneNode::AddChild(std::string name) {
    auto child = std::make_unique<SceneNode>(std::move(name));
    SceneNode& added = *child;
    added._layer = _layer;
    // Copied directly instead of through RefreshActive, since a new node has no components to
    // tell.
    added._activeInHierarchy = _activeInHierarchy;
    if (!IsAlive())
        added.MarkDead();
    Adopt(std::move(child));
    NotifyChildrenChanged();
    return added;
}

// Takes ownership and puts the child last among its siblings. Its world matrix depended on the old
// parent, hence the Invalidate.
void SceneNode::Adopt(std::unique_ptr<SceneNode> child) {
    child->_parent = this;
    child->Invalidate();
    _children.push_back(std::move(child));
    Stage::Get().Reshape();
}

// Hands ownership to the caller, who must store it or the node is freed. `_parent` is left as it
// was, and must not be null on entry.
std::unique_ptr<SceneNode> SceneNode::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneNode> self = std::move(*place);
    _parent->_children.erase(place);
    Stage::Get().Reshape();
    return self;
}

// Hides the stage's own root, so a top-level node reports no parent, and Path, Rotation,
// WorldScale and ToLocal stop there.
SceneNode* SceneNode::Parent() const {
    return _parent && !_parent->_isStageRoot ? _parent : nullptr;
}

SceneNode& SceneNode::SetParent(Ref<SceneNode> parent, Keep keep) {
    MoveUnder(parent.IsSet() ? *parent : Stage::Get().SceneRoot(), keep);
    return *this;
}

void SceneNode::MoveUnder(SceneNode& parent, Keep keep) {
    if (!IsAlive() || &parent == _parent)
        return;
    // A node cannot live under a dead parent, so the move turns into its destruction.
    if (!parent.IsAlive())
        return Destroy();
    // IsChildOf also holds for the node itself, so this rules out every cycle, including a node
    // placed under itself.
    if (parent.IsChildOf(*this))
        throw std::logic_error("Cannot put " + Path() + " inside itself");

    // World values are read while the old parent still applies; after Adopt they would be measured
    // against the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    SceneNode& oldParent = *_parent;
    parent.Adopt(Detach());
    ++Stage::Get()._moves;
    // Local values are solved anew for the new parent: a world scale of 3 under a parent of scale
    // 2 becomes 1.5. Otherwise the local values stay and the world placement may shift.
    if (keep == Keep::World)
        SetPosition(position).SetRotation(rotation).SetLocalScale(DivideOrZero(scale, parent.WorldScale()));

    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component& component = *_components[i]; component.IsAlive())
            Guarded([&] { component.OnParentChanged(keep == Keep::World); });
    // The new parent may be shown where the old one was hidden, or the reverse.
    RefreshActive();
    oldParent.NotifyChildrenChanged();
    parent.NotifyChildrenChanged();
}

bool SceneNode::IsChildOf(const SceneNode& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (_parent && _parent->IsChildOf(ancestorOrSelf));
}

std::vector<Ref<SceneNode>> SceneNode::ChildRefs() const {
    std::vector<Ref<SceneNode>> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.push_back(*child);
    return children;
}

// Takes the first child whose name matches each step and never backtracks: for "a/b" with two
// children named "a", only the first is searched for "b".
SceneNode* SceneNode::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children)
        if (child->_name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

std::string SceneNode::Path() const {
    return Parent() ? _parent->Path() + "/" + _name : _name;
}

int SceneNode::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneNode>::get) - siblings.begin());
}

// The index counts places after the node is taken out: in A, B, C, moving A to 1 gives B, A, C,
// and 9 is clamped to 2, the end.
SceneNode& SceneNode::SetSiblingIndex(int index) {
    if (!IsAlive())
        return *this;
    auto& siblings = _parent->_children;
    auto self = Detach();
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    _parent->NotifyChildrenChanged();
    return *this;
}

void SceneNode::Attach(std::unique_ptr<Component> component, std::array<bool, Component::PassCount> passes) {
    Component& added = *_components.emplace_back(std::move(component));
    ++_componentsVersion;
    Stage::Get().Reshape();
    // The node link and passes are filled in before Introduce, so the Stage receives a component
    // that is already wired up.
    added._node = this;
    added._wantsPass = passes;
    if (IsAlive())
        Stage::Get().Introduce(added);
    else
        added.MarkDead();
}

void SceneNode::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

std::vector<Ref<Component>> SceneNode::ComponentsInChildren() const {
    std::vector<Ref<Component>> all;
    Collect(*this, all);
    return all;
}

SceneNode& SceneNode::SetLocalPosition(Point position) {
    // `exchange` returns the old value, so setting an equal position leaves the cached matrices
    // valid.
    if (std::exchange(_localPosition, position) != _localPosition)
        Invalidate();
    return *this;
}

SceneNode& SceneNode::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != _localRotation)
        Invalidate();
    return *this;
}

SceneNode& SceneNode::SetLocalScale(ScaleFactors scale) {
    if (std::exchange(_localScale, scale) != _localScale)
        Invalidate();
    return *this;
}

Quat SceneNode::Rotation() const {
    return Parent() ? _parent->Rotation() * _localRotation : _localRotation;
}

// Factors multiply axis by axis and rotations in between are ignored, so under a rotated, unevenly
// scaled parent this is not the exact world extent.
Vec3 SceneNode::WorldScale() const {
    return Parent() ? _parent->WorldScale() * _localScale : _localScale;
}

SceneNode& SceneNode::SetPosition(Point position) {
    return SetLocalPosition(Parent() ? _parent->ToLocal(position) : position);
}

SceneNode& SceneNode::SetRotation(Quat rotation) {
    // Solves parent * local = rotation for the local part.
    return SetLocalRotation(Parent() ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneNode::ToLocal(Point world) const {
    const Vec3 inParent = Parent() ? _parent->ToLocal(world) : world;
    // Undoes the placement in reverse: offset, rotation, then scale. With position 10, no rotation
    // and scale 2, 16 in the parent's space becomes 3.
    return DivideOrZero(glm::inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

// A stale node has only stale descendants, so the walk can stop there.
void SceneNode::Invalidate() {
    if (std::exchange(_worldStale, true))
        return;
    for (const auto& child : _children)
        child->Invalidate();
}

const Mat4& SceneNode::UpdateWorldMatrix() const {
    Mat4 local = glm::mat4_cast(_localRotation);
    // Scaling the columns applies scale before rotation; the fourth column then adds the
    // translation.
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= _localScale[axis];
    local[3] = Vec4(_localPosition, 1.0f);
    _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
    _worldStale = false;
    // Counts rebuilds, not setter calls: several setters before the next rebuild raise it once.
    ++_placementVersion;
    return _worldMatrix;
}

} // namespace engine
