/*
 * Turns pointer events into pressed looks, clicks and flips. A button remembers the finger that
 * pressed it and ignores the up, enter and exit of other fingers. A click asks Responds again,
 * since the control may have been locked since the press.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Canvas.h"

namespace engine {

bool Control::Responds() const {
    for (const SceneNode* node = &Node(); node; node = node->Parent())
        if (const auto* group = node->Find<CanvasGroup>(); group && group->IsEnabled() && !group->Interactable)
            return false;
    return _interactable && IsActiveAndEnabled();
}

Rect Control::TouchArea() const {
    const Rect area = RectOf(*this).LocalRect();
    // Each axis grows on its own: 60 by 200 is hit as 120 by 200 about the same centre.
    return Rect::Around(area.Center(), glm::max(area.Size(), MinTouchSize));
}

void Button::OnPointerDown(PointerEvent& pointer) {
    if (_finger || !Responds()) {
        pointer.MayClick = false;
        return;
    }
    _finger = pointer.Id;
    SetPressed(true);
}

void Button::OnPointerUp(PointerEvent& pointer) {
    if (_finger == pointer.Id)
        Button::OnDisable();
}

void Button::OnPointerClick(PointerEvent&) {
    if (Responds())
        OnClick.Raise();
}

void Button::OnPointerEnter(PointerEvent& pointer) {
    if (_finger == pointer.Id)
        SetPressed(true);
}

void Button::OnPointerExit(PointerEvent& pointer) {
    if (_finger == pointer.Id)
        SetPressed(false);
}

void Button::OnDisable() {
    _finger.reset();
    SetPressed(false);
}

void Button::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed)
        OnPressedChanged.Raise(pressed);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn)
        return;
    // The looks hear of the change before the listeners to the value do.
    SetIsOnWithoutNotify(isOn);
    OnValueChanged.Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    if (std::exchange(_isOn, isOn) != isOn)
        OnShownChanged.Raise(isOn);
}

void Toggle::OnPointerClick(PointerEvent& pointer) {
    if (Responds())
        SetIsOn(!_isOn);
    // Follows the flip, so listeners to OnClick read the new state.
    Button::OnPointerClick(pointer);
}

} // namespace engine
