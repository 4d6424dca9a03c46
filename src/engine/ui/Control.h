#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Something in the UI that the player works by touch. It is hit by its rectangle and needs no graphic of its own.
class Control : public Component {
public:
    /// UI units. A smaller control is still hit in an area this large.
    static constexpr float MinTouchSize = 120;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Shown, enabled and interactable, and so is every group above it.
    bool Responds() const;

    /// In its node's space.
    Rect TouchArea() const;

    /// When false, touches pass through it.
    bool TakesTouches = true;
    /// Draws all below it in grey while it is not interactable.
    bool GreyWhenLocked = true;

    void OnCreate() override { RectOf(*this); }

private:
    bool _interactable = true;
};

/// A control that is clicked.
class Button : public Control, public PressHandler, public HoverHandler {
public:
    bool IsPressed() const { return _pressed; }

    Signal<> OnClick;
    /// For its looks: a finger has come down on it, or has left it.
    Signal<bool> OnPressedChanged;

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;
    void OnPointerClick(PointerEvent& pointer) override;
    void OnPointerEnter(PointerEvent& pointer) override;
    void OnPointerExit(PointerEvent& pointer) override;
    void OnDisable() override;

private:
    void SetPressed(bool pressed);

    std::optional<int> _finger;
    bool _pressed = false;
};

/// A button that flips between on and off.
class Toggle final : public Button {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    Signal<bool> OnValueChanged;
    /// For its looks: raised by every change, notified or not.
    Signal<bool> OnShownChanged;

    void OnPointerClick(PointerEvent& pointer) override;

private:
    bool _isOn = false;
};

} // namespace engine
