#pragma once

#include "game/common/settings/SettingsToggleButton.h"
#include "game/common/windows/OverlayWindow.h"

namespace game {

/// The vibration switch, the ways to support and to consent, and what support will ask for.
class SettingsPanel final : public OverlayWindow {
public:
    void Init(CoreContainer& core);
    void Open(Action onOpen = {}) override;

    /// The window's column, which a feature may add a row to.
    Ref<SceneNode> Rows;

private:
    friend void LayOut(SettingsPanel& panel, Ui ui);

    Ref<Label> _versionText;
    Ref<Label> _udidText;
    Ref<Button> _appSupportButton;
    Ref<Button> _gdprButton;
    Owned<VibrationToggleButton> _vibrationButton = MakeOwned<VibrationToggleButton>();
};

} // namespace game
