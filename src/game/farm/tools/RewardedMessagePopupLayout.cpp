/*
 * Lays out a boost's offer and fills the close buttons and RewardButton, which Init needs in order
 * to subscribe.
 */
#include "game/common/kit/Kit.h"
#include "game/farm/tools/RewardedMessagePopup.h"

namespace game {

using namespace kit;

void LayOut(RewardedMessagePopup& popup, Ui ui, const char* title, const char* icon, const char* text) {
    ui.Dialog(title, popup.CloseButtons,
              Column(Showcase(icon), Body(text), VideoButton(popup.RewardButton, "Boost").Name("Boost")));
}

} // namespace game
