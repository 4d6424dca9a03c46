#include "game/core/screens/SceneEventState.h"

#include "game/board/hud/GamePanel.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/counters/EnergyPanel.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/GameStateMachine.h"

namespace game {

void SceneEventState::OnStateEnter() {
    EnterLocation();
    Machine.LastBoardWasEvent = true;
    Context.EnableGameContainer(true);
    // TODO(board): tint the background; show GamePanel with its event cards.

    Hud().MenuPanel->Close();
    Hud().GamePanel->OpenGameEventCards();
    Hud().SetActiveRightButtonHolder(false);
    // TODO(events): have the running scene event set itself up.

    // TODO(board): show only the event's objects, and set the board's limit.

    Hud().EventEnergyPanel->Node().SetActive(true);
    Hud().EnergyPanel->Node().SetActive(false);
}

void SceneEventState::OnStateExit() {
    ExitLocation();
    // TODO(board): restore the background.
    Context.EnableGameContainer(false);
    Hud().SetActiveRightButtonHolder(true);
    Hud().EnergyPanel->Node().SetActive(true);
    Hud().EventEnergyPanel->Node().SetActive(false);

    // TODO(events): close the two pass popups, and show the event's entry button again.
}

std::vector<Ref<Sticker>> SceneEventState::GetStateStickers() const {
    // TODO(board): the stickers that belong to an event.
    return {};
}

} // namespace game
