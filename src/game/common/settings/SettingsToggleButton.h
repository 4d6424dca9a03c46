#pragma once

#include "engine/base/Signal.h"
#include "game/common/UiForward.h"

namespace game {

struct CoreProperties;

/// The voice of a kit Switch, on the same node: it reports each change once, and ticks under the finger.
class UIToggle final : public Component {
public:
    Toggle& GetToggle() const;
    void SetActive(bool active) const { Node().SetActive(active); }

    Signal<bool> ValueChanged;

    void OnCreate() override;
};

/// Ties a switch to a saved setting and to what the setting governs.
class SettingsToggleButton : public Object {
public:
    void Init(CoreProperties& properties);

    /// For the layout to fill.
    Ref<UIToggle> Switch;

protected:
    /// What the switch shows.
    virtual bool EnabledButton() const = 0;
    virtual void SetEnabledByUser(bool enabled) = 0;
    /// Applies the saved setting.
    virtual void InitRelay() = 0;

    CoreProperties* Properties = nullptr;

private:
    void OnClicked(bool isOn);
    void UpdateState() const;
};

class VibrationToggleButton final : public SettingsToggleButton {
    bool EnabledButton() const override;
    void SetEnabledByUser(bool enabled) override;
    void InitRelay() override;
};

} // namespace game
