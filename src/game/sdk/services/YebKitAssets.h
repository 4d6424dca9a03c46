#pragma once

#include "engine/scene/Template.h"
#include "game/Prelude.h"

namespace game {

class YebKitAuthButton;
class YebKitDebugMenu;
class YebKitInterstitialCirclePopup;

/// The templates of the layer's own interface.
struct YebKitAssets {
    YebKitAssets();

    static const YebKitAssets& Instance();

    /// These have a canvas of their own, and are kept across scene loads.
    Template<YebKitInterstitialCirclePopup> InterstitialPopup;
    Template<YebKitDebugMenu> DebugMenu;
    /// For a canvas of the game's.
    Template<YebKitAuthButton> AuthButton;
};

} // namespace game
