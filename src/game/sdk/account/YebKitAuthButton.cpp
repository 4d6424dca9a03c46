/*
 * Shows either the login or the profile button, according to the login state, and hides the whole
 * node while the SDK is not initialised or accounts are switched off. Clicks are subscribed only
 * while the component is enabled. The login and configuration signals stay subscribed when it is
 * disabled, because Refresh may deactivate the node itself and must still hear of the change that
 * brings it back.
 */
#include "game/sdk/account/YebKitAuthButton.h"

#include "game/sdk/YebKit.h"

namespace game {

void YebKitAuthButton::OnEnable() {
    if (!loginButton || !profileButton) {
        Log::Error(fmt::format("[YebAuth] {} is not assigned.", loginButton ? "profileButton" : "loginButton"));
        Node().SetActive(false);
        return;
    }
    loginButton->OnClick.Subscribe(*this, [] { YebKit::YebAuthLogin(); });
    profileButton->OnClick.Subscribe(*this, [] { YebKit::YebAuthProfile(); });
}

void YebKitAuthButton::OnStart() {
    YebKit::config().onLogInStateChanged.Subscribe(*this, &YebKitAuthButton::Refresh);
    YebKit::config().remoteConfigUpdated.Subscribe(*this, &YebKitAuthButton::Refresh);
    Refresh();
}

void YebKitAuthButton::OnDisable() {
    // A button may be missing here, since OnEnable deactivates the node in that case.
    for (const Ref<Button>& button : {loginButton, profileButton})
        if (button)
            button->OnClick.Unsubscribe(*this);
}

void YebKitAuthButton::Refresh() {
    if (!YebKit::isInitialized())
        Log::Error("[YebAuth] YebKit is not initialized! Please initialize YebKit first.");
    Node().SetActive(YebKit::isInitialized() && YebKit::remoteConfig().runtime.yeb_auth == 1);
    if (!Node().IsActiveSelf())
        return;
    const bool loggedIn = YebKit::IsYebAuthLoggedIn();
    loginButton->Node().SetActive(!loggedIn);
    profileButton->Node().SetActive(loggedIn);
}

} // namespace game
