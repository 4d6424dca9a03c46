#include "game/core/screens/MenuState.h"

#include "game/common/hud/UIHolder.h"
#include "game/core/roots/GameManager.h"

namespace game {

void MenuState::OnStateEnter() {
    EnterLocation();
    // TODO(board): hide GamePanel.

    // TODO(stickerbook): open the menu on its level pictures.

    // TODO(core): remember in _topPanelState whether the header is shown, then hide it.

    // TODO(events): switch the running quest's panel off.
}

void MenuState::OnStateExit() {
    // TODO(core): put the header back as it was.
    ExitLocation();
    // TODO(events): switch the running quest's panel on.
}

} // namespace game
