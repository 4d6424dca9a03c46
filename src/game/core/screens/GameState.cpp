/*
 * Shows the merge board on entry and puts it away on exit. Entry turns on the game container,
 * closes the menu, opens the default cards and moves the quest button to the board's slot; exit
 * closes the item popups and turns the container off again.
 */
#include "game/core/screens/GameState.h"

#include "game/board/hud/GamePanel.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/board/ropes/RopeManager.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/GameStateMachine.h"
#include "game/events/quests/QuestPanel.h"

namespace game {

void GameState::OnStateEnter() {
    EnterLocation();
    // BookScreen reads this when its book fails to open, to choose the board to go back to.
    Machine.LastBoardWasEvent = false;
    Context.EnableGameContainer(true);
    Hud().MenuPanel->Close();
    Hud().GamePanel->OpenGameDefaultCards();

    Context.ItemManager->FieldObjectHolder->EnableDefaultStateObjects();
    Context.RopeManager->ApplyStickerLimit();

    Hud().MoveQuestButtonTo(*Hud().QuestButtonPlaceHolderGame);
    Hud().QuestPanel->RefreshAutoHideState();
}

void GameState::OnStateExit() {
    ExitLocation();
    Hud().ItemsPopupManager->ClosePopups();
    Context.EnableGameContainer(false);
}

std::vector<Ref<Sticker>> GameState::GetStateStickers() const {
    return Context.ItemManager->FieldObjectHolder->GetAllStickers();
}

} // namespace game
