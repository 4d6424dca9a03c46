/*
 * Keeps a value in a range and shows it by moving anchors, so that fill and handle follow their
 * parents' sizes by themselves. Presses and drags become a share of the track and pass through
 * SetValue, which stores, redraws and then tells the listeners.
 */
#include "engine/ui/Slider.h"

namespace engine {
namespace {

void AnchorAlong(RectTransform& rect, int axis, float from, float to) {
    Vec2 min = rect.AnchorMin();
    Vec2 max = rect.AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

} // namespace

void Slider::SetValue(float value) {
    value = value > _min ? std::min(WholeNumbers ? std::round(value) : value, _max) : _min;
    const bool changed = std::exchange(_value, value) != value;
    // Redrawn even for an equal value, because SetRange may have moved its share of the range.
    Show();
    if (changed)
        OnValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::OnCreate() {
    Control::OnCreate();
    Show();
}

void Slider::OnDrag(PointerEvent& pointer) {
    // The handle is anchored in its parent, so measuring there puts it under the pointer.
    const RectTransform& track = Handle ? *Handle->ParentRect() : RectOf(*this);
    const auto local = track.ScreenToLocal(pointer.Position);
    if (!local || !Responds())
        return;
    const float share = InverseLerp(track.LocalRect().Min[Axis], track.LocalRect().Max[Axis], (*local)[Axis]);
    SetNormalizedValue(Reversed ? 1 - share : share);
}

void Slider::Show() {
    const float end = Reversed ? 1 - NormalizedValue() : NormalizedValue();
    if (Fill) {
        AnchorAlong(*Fill, Axis, Reversed ? end : 0.0f, Reversed ? 1.0f : end);
        Fill->Node().SetActive(_value > _min);
    }
    if (Handle)
        AnchorAlong(*Handle, Axis, end, end);
}

} // namespace engine
