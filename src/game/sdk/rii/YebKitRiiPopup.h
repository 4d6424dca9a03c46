#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Global.h"
#include "game/sdk/rii/PKRiiTypes.h"

namespace game {

/// The countdown that offers a rewarded video instead of an interstitial.
// TODO(sdk-promo): it never shows. Show also needs the parsed "rii_config_ui".
class YebKitRiiPopup {
public:
    static YebKitRiiPopup& GetInstance() { return Global<YebKitRiiPopup>(); }
    static bool IsShowing() { return false; }
    static void HideIfExists() {}

    void Show(const RCRiiRewardItemDTO& /*reward*/, int /*remainingTime*/, bool /*popupFirst*/,
              Callback<PKRiiPopupState> /*onStateChanged*/) {}
};

} // namespace game
