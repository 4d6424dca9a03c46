#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace game {

class Ui;

/// The layer's window for debug users, with a switch for each kind of ad.
class YebKitDebugMenu final : public Component {
public:
    /// Does nothing while it is open, or for anyone but a debug user.
    static void Open();

    void OnCreate() override;

private:
    friend void LayOut(YebKitDebugMenu& menu, Ui ui);

    void BindSwitch(Toggle& toggle, bool& disabled);

    Ref<Button> _close;
    Ref<Toggle> _interstitials;
    Ref<Toggle> _rewarded;
    Ref<Label> _summary;
};

} // namespace game
