#include "game/core/screens/SceneEventState.h"

#include "game/board/geometry/BordersController.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/core/counters/EnergyPanel.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/GameStateMachine.h"

namespace game {

void SceneEventState::OnStateEnter() {
    EnterLocation();
    Machine.LastBoardWasEvent = true;
    Context.EnableGameContainer(true);
    Context.BordersController->SetEventBackgroundColor();

    Hud().MenuPanel->Close();
    Hud().GamePanel->OpenGameEventCards();
    Hud().SetActiveRightButtonHolder(false);
    // TODO(events): have the running scene event set itself up.

    FieldObjectHolder& board = *Context.ItemManager->FieldObjectHolder;
    board.EnableEventStateObjects(EventName::SceneMapEvent);
    board.ResetMaxStickersInField(board.GetAllStickers().size());

    Hud().EventEnergyPanel->Node().SetActive(true);
    Hud().EnergyPanel->Node().SetActive(false);
}

void SceneEventState::OnStateExit() {
    ExitLocation();
    Hud().ItemsPopupManager->ClosePopups();
    Context.BordersController->SetDefaultBackgroundColor();
    Context.EnableGameContainer(false);
    Hud().SetActiveRightButtonHolder(true);
    Hud().EnergyPanel->Node().SetActive(true);
    Hud().EventEnergyPanel->Node().SetActive(false);

    // TODO(events): close the two pass popups, and show the event's entry button again.
}

std::vector<Ref<Sticker>> SceneEventState::GetStateStickers() const {
    return Context.ItemManager->FieldObjectHolder->GetAllEventStickers();
}

} // namespace game
