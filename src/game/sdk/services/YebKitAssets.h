#pragma once

#include "engine/scene/Template.h"
#include "game/Prelude.h"

namespace game {

class CrossPromo;
class YebKitAuthButton;
class YebKitDebugMenu;
class YebKitInterstitialCirclePopup;
class YebKitRiiNotification;
class YebKitRiiPopup;

/// The templates of the layer's own interface.
struct YebKitAssets {
    YebKitAssets();

    static const YebKitAssets& Instance();

    /// These have a canvas of their own, and are kept across scene loads.
    Template<YebKitInterstitialCirclePopup> InterstitialPopup;
    Template<YebKitDebugMenu> DebugMenu;
    Template<YebKitRiiPopup> RiiPopup;
    Template<YebKitRiiNotification> RiiNotification;
    Template<YebKitRiiNotification> RiiSkipNotification;
    /// For a canvas of the game's.
    Template<YebKitAuthButton> AuthButton;
    /// A promo box, which nothing in the game places.
    Template<CrossPromo> PromoBox;
};

} // namespace game
