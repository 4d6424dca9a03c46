#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A value in a range, shown by a fill and a handle. With TakesTouches off it is a progress bar.
class Slider final : public Control, public PressHandler, public DragHandler {
public:
    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    /// 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(_min, _max, share)); }

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);

    /// Each is anchored within its own parent; either may be absent.
    Ref<RectTransform> Fill;
    Ref<RectTransform> Handle;
    /// 0 runs left to right, 1 bottom to top.
    int Axis = 0;
    bool Reversed = false;
    bool WholeNumbers = false;
    Signal<float> OnValueChanged;

    void OnCreate() override;
    void OnPointerDown(PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(PointerEvent& pointer) override;

private:
    void Show();

    float _min = 0;
    float _max = 1;
    float _value = 0;
};

} // namespace engine
