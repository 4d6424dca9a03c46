/*
 * Runs the merge board for the scene-map event. Entry gives the board the event's background,
 * cards and objects and swaps the regular energy panel for the event's one; exit restores the
 * background, the right-hand buttons and the energy panel, then tells the event's controller that
 * the player has left. The container and the field holder are shared with GameState, which enables
 * the default objects again on its own entry.
 */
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
#include "game/events/GameEventManager.h"
#include "game/events/scene/MergeSceneMapEventController.h"

namespace game {

void SceneEventState::OnStateEnter() {
    EnterLocation();
    // BookScreen passes this on as BackToEventScene when its book fails to open.
    Machine.LastBoardWasEvent = true;
    Context.EnableGameContainer(true);
    Context.BordersController->SetEventBackgroundColor();

    Hud().MenuPanel->Close();
    Hud().GamePanel->OpenGameEventCards();
    Hud().SetActiveRightButtonHolder(false);
    // The event can be absent; the board then opens without this set-up.
    if (const Ref<BaseEventController> event = Context.GameEventManager->GetEvent(EventName::SceneMapEvent))
        event->SetupDefault();

    FieldObjectHolder& board = *Context.ItemManager->FieldObjectHolder;
    board.EnableEventStateObjects(EventName::SceneMapEvent);
    // Runs once the event's objects are enabled; the argument is the length of the holder's
    // sticker list at this moment.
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

    // The cast is unchecked, so the controller found under SceneMapEvent must be a
    // MergeSceneMapEventController.
    if (const Ref<BaseEventController> event = Context.GameEventManager->GetEvent(EventName::SceneMapEvent))
        static_cast<MergeSceneMapEventController&>(*event).LeaveBoard();
}

std::vector<Ref<Sticker>> SceneEventState::GetStateStickers() const {
    return Context.ItemManager->FieldObjectHolder->GetAllEventStickers();
}

} // namespace game
