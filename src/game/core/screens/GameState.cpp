#include "game/core/screens/GameState.h"

#include "game/board/hud/GamePanel.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/GameStateMachine.h"

namespace game {

void GameState::OnStateEnter() {
    EnterLocation();
    Machine.LastBoardWasEvent = false;
    Context.EnableGameContainer(true);
    Hud().MenuPanel->Close();
    Hud().GamePanel->OpenGameDefaultCards();

    // TODO(board): show GamePanel with its default cards and the default objects, and set the board's limit.

    // TODO(events): move the quest button to QuestButtonPlaceHolderGame and refresh the panel's auto-hide.
}

void GameState::OnStateExit() {
    ExitLocation();
    Context.EnableGameContainer(false);
}

std::vector<Ref<Sticker>> GameState::GetStateStickers() const {
    // TODO(board): all stickers on the board.
    return {};
}

} // namespace game
