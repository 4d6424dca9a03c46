#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/SceneNode.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Control;
class Graphic;
class Layout;
class LayoutElement;
class SizeFitter;
struct Ray;
class UiMask;

/// Space left along each edge of a rectangle.
struct Insets {
    Insets(float all = 0) : Insets(all, all) {}
    Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    Insets(float left, float top, float right, float bottom) : Left(left), Top(top), Right(right), Bottom(bottom) {}

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Inside(Rect outer) const { return {outer.Min + Vec2(Left, Bottom), outer.Max - Vec2(Right, Top)}; }

    float Left, Top, Right, Bottom;
};

/// Points of a rectangle as fractions of it, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

/// Gives a node a rectangle that is anchored to its parent's. The node's origin is the pivot, so moving the node moves
/// the rectangle. A change reaches the children inside the call, shown or hidden. Get one with RectOf.
class RectTransform final : public Component {
public:
    /// The UI components on this node, so that drawing and layout need not search for them.
    struct Parts {
        Ref<Graphic> Picture;
        Ref<Control> Touchable;
        Ref<CanvasGroup> Group;
        Ref<UiMask> Mask;
        Ref<Canvas> OwnCanvas;
        Ref<Layout> Arranger;
        Ref<LayoutElement> Element;
        Ref<SizeFitter> Fitter;
    };

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(Node().LocalPosition()) - _anchorPoint; }
    /// How much larger it is than the span of its anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    /// From the lower-left anchor to the lower-left corner, and likewise at the upper right.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return AnchoredPosition() + _sizeDelta * (1.0f - _pivot); }

    // Each setter keeps the anchored position and the size delta unless it is about them.

    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetPivot(Vec2 pivot);
    RectTransform& SetAnchoredPosition(Vec2 position);
    RectTransform& SetSizeDelta(Vec2 delta);
    RectTransform& SetOffsets(Vec2 min, Vec2 max);
    RectTransform& SetOffsetMin(Vec2 offset) { return SetOffsets(offset, OffsetMax()); }
    RectTransform& SetOffsetMax(Vec2 offset) { return SetOffsets(OffsetMin(), offset); }
    /// Whatever the anchors.
    RectTransform& SetSize(Vec2 size) { return SetSizeDelta(_sizeDelta + size - _size); }
    RectTransform& SetLength(int axis, float length);
    /// Fills the parent.
    RectTransform& Stretch(Insets insets = {});
    /// For layouts: covers `from` to `from + length` on one axis of the parent's local space.
    void Place(int axis, float from, float length);

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    /// About the pivot.
    Rect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
    /// The world position of a point given as a fraction of the rectangle.
    Vec3 WorldPoint(Vec2 fraction) const { return Node().ToWorld(LocalRect().At(fraction)); }

    // Screen points, through whichever camera draws it.

    Vec2 ScreenPoint(Vec2 fraction = Anchor::Center) const;
    Rect ScreenRect() const { return ToScreen(LocalRect()); }
    Rect ToScreen(Rect local) const;
    /// Where a screen point falls in the rectangle's plane; none when it is seen edge on or scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    /// The same for the ray of a screen point, as ScreenRay gives it for the camera that draws the rectangle.
    std::optional<Vec2> RayToLocal(const Ray& ray) const;

    RectTransform* ParentRect() const;
    const Parts& GetParts() const;

    Signal<> OnResized;

    void OnCreate() override { Resolve(); }
    void OnParentChanged(bool keptWorld) override;
    void OnChildrenChanged() override;
    std::unique_ptr<Component> Clone() const override;

private:
    friend class LayoutQueue;
    friend RectTransform& RectOf(AnyNode node);

    Rect ParentArea() const;
    /// Follows a change of its own settings or of the parent's rectangle.
    RectTransform& Resolve();

    Vec2 _anchorMin = Anchor::Center;
    Vec2 _anchorMax = Anchor::Center;
    Vec2 _pivot = Anchor::Center;
    Vec2 _sizeDelta = Vec2(100.0f);
    Vec2 _anchorPoint; // In the parent's space.
    Vec2 _size;
    Vec2 _resolvedPivot;
    bool _awaitsLayout = false;
    mutable Parts _parts;
    /// The node's ComponentsVersion when they were found; none is 0.
    mutable std::uint32_t _partsVersion = 0;
};

/// The node's rectangle, which is added on first use: 100 by 100, centred in its parent's.
RectTransform& RectOf(AnyNode node);

} // namespace engine
