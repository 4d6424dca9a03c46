/*
 * Opens the debug window and ties its controls to DebugService. The switches write straight into
 * the service's flags, so a choice outlasts the window, while the summary is filled once on
 * creation and does not tick.
 */
#include "game/sdk/debug/YebKitDebugMenu.h"

#include "game/sdk/PKManager.h"
#include "game/sdk/debug/DebugService.h"
#include "game/sdk/services/PKUtils.h"
#include "game/sdk/services/YebKitAssets.h"

namespace game {

void YebKitDebugMenu::Open() {
    if (DebugService::Instance().IsStarted && !PKUtils::FindComponentOnRootObjects<YebKitDebugMenu>())
        YebKitAssets::Instance().DebugMenu.Instantiate();
}

void YebKitDebugMenu::OnCreate() {
    DebugService& debug = DebugService::Instance();
    _close->OnClick.Subscribe(*this, [this] { Node().Destroy(); });
    BindSwitch(*_interstitials, debug.InterstitialDisabled);
    BindSwitch(*_rewarded, debug.RewardedDisabled);
    const auto minutes = (DateTime::UtcNow() - debug.StartTime).Ticks() / TimeSpan::TicksPerMinute;
    _summary->SetText(
        fmt::format("SDK {}, up {} min, ads shown: {}", PKManager::Version, minutes, debug.ShownAds.size()));
}

// The flag says disabled and the switch shows enabled, hence the negation both ways. The handler
// keeps a reference, so the flag must outlive the toggle.
void YebKitDebugMenu::BindSwitch(Toggle& toggle, bool& disabled) {
    toggle.SetIsOnWithoutNotify(!disabled);
    toggle.OnValueChanged.Subscribe(*this, [&disabled](bool isOn) { disabled = !isOn; });
}

} // namespace game
