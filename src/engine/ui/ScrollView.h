#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Slides a child behind its own rectangle by drag or wheel, with glide and elastic ends. Add a UiMask to clip it.
/// Content that is smaller than the view rests by its pivot. It runs regardless of the time scale.
class ScrollView final : public Control, public DragHandler {
public:
    ScrollView() { GreyWhenLocked = false; }

    /// 0 shows the content's left or bottom end and 1 its right or top end. It passes them while it is stretched.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(int axis, float share);
    void StopMovement() { Velocity = {}; }
    bool IsDragging() const { return _finger.has_value(); }

    Ref<RectTransform> Content;
    bool Horizontal = false;
    bool Vertical = true;
    /// UI units a second.
    Vec2 Velocity;
    /// Stretched over the share of its parent that is in view, along the axis that scrolls. May be absent.
    Ref<RectTransform> Thumb;
    /// Raised with the normalized position after the content has moved or either size has changed.
    Signal<Vec2> OnValueChanged;

    void OnPotentialDrag(PointerEvent& pointer) override;
    void OnBeginDrag(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnEndDrag(PointerEvent& pointer) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vec2 Axes() const { return {Horizontal, Vertical}; }
    Vec2 Offset() const { return Content->Node().LocalPosition(); }
    void SetOffset(Vec2 offset);
    /// The offsets at which the content fills the view.
    Rect Travel() const;
    Vec2 Clamped(Vec2 offset) const;
    void Glide(float seconds);
    void FollowWheel();
    void Announce();

    std::optional<int> _finger;
    Vec2 _grip; // From the finger to the content.
    Vec2 _lastOffset;
    Rect _lastTravel;
};

} // namespace engine
