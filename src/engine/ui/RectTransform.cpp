/*
 * Turns anchors, pivot and size delta into a size and a node position, and carries changes down to
 * child rectangles. Most setters store their value and call Resolve, which recomputes the
 * rectangle from its parent's; if size or pivot changed, it resolves the children, tells the
 * layout queue and raises OnResized. Layouts come in through Place, which sets the position
 * directly. The rest converts between the rectangle and the screen and caches the node's UI
 * components.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine {

RectTransform& RectOf(AnyNode node) {
    if (auto* rect = node->Find<RectTransform>())
        return *rect;
    // Resolved at once, so the caller gets a rectangle whose size is already worked out.
    return node->Add<RectTransform>().Resolve();
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    return Resolve();
}

RectTransform& RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    return Resolve();
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
    // No Resolve is needed: the size stays the same, and children are placed relative to this
    // node.
    Node().SetLocalPosition(Vec3(_anchorPoint + position, Node().LocalPosition().z));
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    return Resolve();
}

RectTransform& RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // With offsets of -30 and 70 and the pivot at 0.5, the size delta is 100 and the anchored
    // position -30 + 50 = 20.
    return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * _pivot);
}

RectTransform& RectTransform::SetLength(int axis, float length) {
    // Takes off what the anchors already span: in a parent of 400 with anchors at 0 and 1, a
    // length of 150 needs a delta of -250.
    _sizeDelta[axis] = length - ParentArea().Size()[axis] * (_anchorMax - _anchorMin)[axis];
    return Resolve();
}

RectTransform& RectTransform::Stretch(Insets insets) {
    return SetAnchors({0, 0}, {1, 1}).SetOffsets({insets.Left, insets.Bottom}, {-insets.Right, -insets.Top});
}

void RectTransform::Place(int axis, float from, float length) {
    SetLength(axis, length);
    Vec3 position = Node().LocalPosition();
    // The node's origin is the pivot: from 20 with length 100 and pivot 0.5 puts it at 70.
    position[axis] = from + length * _pivot[axis];
    Node().SetLocalPosition(position);
}

RectTransform* RectTransform::ParentRect() const {
    const SceneNode* parent = Node().Parent();
    // Looks at the direct parent alone, so a node without a rectangle in between cuts the link to
    // those above.
    return parent ? parent->Find<RectTransform>() : nullptr;
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

RectTransform& RectTransform::Resolve() {
    const Rect parent = ParentArea();
    const Rect anchors{parent.At(_anchorMin), parent.At(_anchorMax)};
    // Must be read before _anchorPoint changes, as it is measured from it; the node is then moved
    // to keep it.
    const Vec2 position = AnchoredPosition();
    if (std::exchange(_anchorPoint, anchors.At(_pivot)) != _anchorPoint)
        SetAnchoredPosition(position);

    const bool resized = std::exchange(_size, anchors.Size() + _sizeDelta) != _size;
    // The exchange stands first so that the pivot is noted even when the size changed too. A new
    // pivot shifts LocalRect, so children must follow it as they do a new size.
    if (std::exchange(_resolvedPivot, _pivot) == _pivot && !resized)
        return *this;
    // Children are resolved before the queue and OnResized hear of the change, so listeners find
    // them up to date.
    for (int i = 0; i < Node().ChildCount(); ++i)
        if (auto* child = Node().Child(i).Find<RectTransform>())
            child->Resolve();
    LayoutQueue::Resized(*this);
    OnResized.Raise();
    return *this;
}

void RectTransform::OnParentChanged(bool keptWorld) {
    // When the world placement was kept, the anchored position and size delta are fitted to the
    // new parent instead of the rectangle: a size of 100 over anchors that now span 300 gives a
    // delta of -200.
    if (keptWorld) {
        const Rect parent = ParentArea();
        const Rect anchors{parent.At(_anchorMin), parent.At(_anchorMax)};
        _anchorPoint = anchors.At(_pivot);
        _sizeDelta = _size - anchors.Size();
    }
    Resolve();
}

void RectTransform::OnChildrenChanged() {
    if (GetParts().Arranger)
        MarkForLayout(*this);
}

std::unique_ptr<Component> RectTransform::Clone() const {
    auto copy = std::make_unique<RectTransform>(*this);
    // The queue holds the original, not the copy; with the flag left set, Add would refuse the
    // copy.
    copy->_awaitsLayout = false;
    // Forces a new search, as the copied Parts refer to the original's components.
    copy->_partsVersion = 0;
    return copy;
}

Vec2 RectTransform::ScreenPoint(Vec2 fraction) const {
    return ScreenPointOf(Node(), WorldPoint(fraction));
}

Rect RectTransform::ToScreen(Rect local) const {
    // The camera is looked for once: finding it walks up the tree.
    const Camera* camera = CameraOf(Node());
    // Starts inside out, so the first corner replaces both ends. Four corners are needed because a
    // rotated rectangle can have its extremes at any of them.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
        const Vec3 world = Node().ToWorld(local.At(corner));
        const Vec2 point = camera ? Vec2(camera->WorldToScreen(world)) : Vec2(world);
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return RayToLocal(ScreenRay(CameraOf(Node()), screenPoint));
}

std::optional<Vec2> RectTransform::RayToLocal(const Ray& ray) const {
    const Mat4& world = Node().WorldMatrix();
    // With an axis scaled to nothing, a point in the plane has no local counterpart.
    if (Vec3(world[0]) == Vec3(0) || Vec3(world[1]) == Vec3(0))
        return std::nullopt;
    const auto hit = ray.Hit(Node().Position(), Node().Forward());
    return hit ? std::optional<Vec2>(Node().ToLocal(*hit)) : std::nullopt;
}

const RectTransform::Parts& RectTransform::GetParts() const {
    const SceneNode& node = Node();
    // Searches again only when the node's components have changed since the last call.
    if (std::exchange(_partsVersion, node.ComponentsVersion()) != node.ComponentsVersion())
        _parts = {node.Find<Graphic>(), node.Find<Control>(), node.Find<CanvasGroup>(),   node.Find<UiMask>(),
                  node.Find<Canvas>(),  node.Find<Layout>(),  node.Find<LayoutElement>(), node.Find<SizeFitter>()};
    return _parts;
}

} // namespace engine
