#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Label;

/// One line of typed text. A tap gives it the focus; Return, Escape or a tap elsewhere takes it away.
class InputField final : public Control, public PressHandler {
public:
    /// Whether keys are going into a field, and so should mean nothing else.
    static bool AnyFocused();

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    bool IsFocused() const;

    Ref<Label> Display;
    /// Shown while it is empty. May be absent.
    Ref<SceneNode> Placeholder;
    Signal<const std::string&> OnValueChanged;
    Signal<const std::string&> OnEndEdit;

    void OnPointerClick(PointerEvent& pointer) override;
    void Update() override;
    void OnDisable() override { Blur(); }

private:
    void Blur();
    void Show();

    std::string _text;
};

} // namespace engine
