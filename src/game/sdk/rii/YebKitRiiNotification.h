#pragma once

#include "engine/base/Global.h"
#include "game/sdk/rii/PKRiiTypes.h"

namespace game {

/// Tells the player of a reward, or of an interstitial that was skipped.
// TODO(sdk-promo): it never shows. Show also needs its layout from "rii_config_ui".
class YebKitRiiNotification {
public:
    static YebKitRiiNotification& GetInstance() { return Global<YebKitRiiNotification>(); }
    static YebKitRiiNotification& GetSkipInstance() { return GetInstance(); }

    void Show(const RCRiiRewardItemDTO& /*reward*/) {}
};

} // namespace game
