/*
 * Wires the window's buttons in Init, and refreshes its texts and the privacy button at each Open.
 */
#include "game/common/settings/SettingsPanel.h"

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/core/roots/CoreContainer.h"
#include "game/sdk/YebKit.h"

namespace game {

void SettingsPanel::Init(CoreContainer& core) {
    InitOverlayWindow();
    _appSupportButton->OnClick.Subscribe(*this, [] { YebKit::OpenSupportPage(""); });
    _gdprButton->OnClick.Subscribe(*this, [] { YebKit::revokeGdprConsent(); });
    _vibrationButton->Init(core.Save());
}

void SettingsPanel::Open(Action onOpen) {
    OverlayWindow::Open(onOpen);
    _versionText->SetText("Version " + YebKit::BuildVersion());
    _udidText->SetText(YebKit::runtimeInfo().idfa);
    // While it is not known whether consent rules apply, the missing answer counts as no and the
    // button stays hidden.
    _gdprButton->Node().SetActive(YebKit::isGdprApplicable().value_or(false));
}

} // namespace game
