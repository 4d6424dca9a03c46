#include "game/core/screens/MenuState.h"

#include "game/board/hud/GamePanel.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/hud/TopHeaderPanel.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/GameManager.h"

namespace game {

void MenuState::OnStateEnter() {
    EnterLocation();
    Hud().GamePanel->Node().SetActive(false);

    Hud().MenuPanel->ShowMenuPictureLevelPanels();

    _topPanelState = Hud().TopHeaderPanel->Node().IsActiveSelf();
    Hud().TopHeaderPanel->Node().SetActive(false);

    // TODO(events): switch the running quest's panel off.
}

void MenuState::OnStateExit() {
    Hud().TopHeaderPanel->Node().SetActive(_topPanelState);
    ExitLocation();
    // TODO(events): switch the running quest's panel on.
}

} // namespace game
