/*
 * Feeds typed keys into the field that holds the keyboard focus. The focus is one shared
 * reference, so a field that takes it takes it from the one before. Edits go through SetText,
 * which refreshes the display and then raises the change.
 */
#include "engine/ui/InputField.h"

#include "engine/base/Global.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

struct KeyboardFocus {
    Ref<InputField> Field;
};

// Drops UTF-8 continuation bytes, then the byte before them: a letter stored as C3 A9 loses both.
// For empty text, size() - 1 wraps to npos and substr gives back the empty text.
std::string WithoutLastLetter(std::string text) {
    const auto continuesALetter = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (text.size() > 1 && continuesALetter(text.back()))
        text.pop_back();
    return text.substr(0, text.size() - 1);
}

} // namespace

bool InputField::AnyFocused() {
    return static_cast<bool>(Global<KeyboardFocus>().Field);
}

bool InputField::IsFocused() const {
    return Global<KeyboardFocus>().Field == this;
}

void InputField::SetText(std::string text) {
    if (std::exchange(_text, text) == text)
        return;
    Show();
    OnValueChanged.Raise(text);
}

void InputField::OnPointerClick(PointerEvent&) {
    if (!Responds())
        return;
    Global<KeyboardFocus>().Field = *this;
    Show();
}

void InputField::Update() {
    if (!IsFocused())
        return;
    if (!Input::TypedText().empty())
        SetText(_text + Input::TypedText());
    if (Input::KeyDown("Backspace"))
        SetText(WithoutLastLetter(_text));
    // Comes last, so that OnEndEdit also carries what was typed in this frame.
    if (Input::KeyDown("Return") || Input::KeyDown("Escape") || Input::PointerPressed())
        Blur();
}

void InputField::Blur() {
    if (!IsFocused())
        return;
    // Must precede Show, or the caret would still be drawn.
    Global<KeyboardFocus>().Field = nullptr;
    Show();
    OnEndEdit.Raise(_text);
}

void InputField::Show() {
    if (Display)
        Display->SetText(TextLayout::Escape(_text) + (IsFocused() ? "|" : ""));
    if (Placeholder)
        Placeholder->SetActive(_text.empty() && !IsFocused());
}

} // namespace engine
