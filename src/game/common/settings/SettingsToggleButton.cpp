/*
 * Carries a flick of a switch into the save and on to the feature it governs. UIToggle relays the
 * Toggle's change to OnClicked, which stores it, applies it and then redraws the switch from the
 * stored value.
 */
#include "game/common/settings/SettingsToggleButton.h"

#include "engine/ui/Control.h"
#include "game/common/Haptic.h"
#include "game/core/save/CoreProperties.h"

namespace game {

Toggle& UIToggle::GetToggle() const {
    return Node().Get<Toggle>();
}

void UIToggle::OnCreate() {
    GetToggle().OnValueChanged.Subscribe(*this, [this](bool isOn) {
        // Listeners come first, so Haptic::Active holds the new choice before the tick.
        ValueChanged.Raise(isOn);
        Haptic::LightTenderImpact();
    });
}

void SettingsToggleButton::Init(CoreProperties& properties) {
    Properties = &properties;
    InitRelay();
    UpdateState();
    Switch->ValueChanged.Subscribe(*this, &SettingsToggleButton::OnClicked);
}

void SettingsToggleButton::OnClicked(bool isOn) {
    SetEnabledByUser(isOn);
    UpdateState();
}

void SettingsToggleButton::UpdateState() const {
    // A notifying setter would come back through ValueChanged into OnClicked.
    Switch->GetToggle().SetIsOnWithoutNotify(EnabledButton());
}

bool VibrationToggleButton::EnabledButton() const {
    return Properties->VibrationsEnabled;
}

void VibrationToggleButton::SetEnabledByUser(bool enabled) {
    Properties->VibrationsEnabled = enabled;
    InitRelay();
}

void VibrationToggleButton::InitRelay() {
    Haptic::Active() = Properties->VibrationsEnabled;
}

} // namespace game
