/*
 * Passes a press of the reward button on as a signal; closing is left to the listener.
 */
#include "game/farm/tools/RewardedMessagePopup.h"

#include "engine/ui/Control.h"

namespace game {

void RewardedMessagePopup::Init(CoreContainer&) {
    InitOverlayWindow();
    RewardButton->OnClick.Subscribe(*this, [this] { Rewarded.Raise(); });
}

} // namespace game
