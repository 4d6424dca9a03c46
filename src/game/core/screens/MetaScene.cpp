/*
 * Opens the farm in place of the board and fits the shared HUD to it. Entry swaps the energy panel
 * for the soft and experience panels, opens the farm, then moves the quest button and panel into
 * places that the farm's own UI holder provides. Exit swaps the panels back and returns the quest
 * panel to the HUD's place. It does not turn the game container back on or move the quest button:
 * GameState does both when it is entered.
 */
#include "game/core/screens/MetaScene.h"

#include "game/board/hud/GamePanel.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/hud/TopHeaderPanel.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/counters/EnergyPanel.h"
#include "game/core/roots/GameManager.h"
#include "game/events/quests/QuestPanel.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/farm/levels/ExpierenceBar.h"
#include "game/farm/screen/FarmUIHolder.h"
#include "game/farm/screen/MetaFarmButton.h"

namespace game {
namespace {

// Below the farm's orders.
constexpr float QuestPanelDrop = -200;

} // namespace

void MetaScene::OnStateEnter() {
    EnterLocation();
    Context.EnableGameContainer(false);
    Hud().SetActiveOtherButtons(false);
    Hud().SoftPanel->Node().SetActive(true);
    Hud().ExpierenceBar->Node().SetActive(true);
    Hud().EnergyPanel->Node().SetActive(false);
    Hud().MenuPanel->Close();
    Hud().GamePanel->Node().SetActive(false);

    Context.MetaManager->Open();
    Hud().MetaFarmButton->Hide();
    Hud().TopHeaderPanel->OpenFarmState();

    const FarmUIHolder& farm = *Context.MetaManager->FarmController->FarmUIHolder;
    Hud().MoveQuestButtonTo(*farm.ExitUILayout);
    Hud().QuestPanel->RefreshAutoHideState();
    Hud().MoveQuestPanelTo(*farm.QuestPlace);
    // Just the height changes here; x and z stay as the move left them.
    SceneNode& panel = Hud().QuestPanel->Node();
    panel.SetLocalPosition({panel.LocalPosition().x, QuestPanelDrop, panel.LocalPosition().z});
}

void MetaScene::OnStateExit() {
    ExitLocation();
    Hud().MetaFarmButton->Show();
    Hud().TopHeaderPanel->OpenDefaultState();
    Context.MetaManager->Close();
    Hud().SetActiveOtherButtons(true);
    Hud().EnergyPanel->Node().SetActive(true);
    Hud().SoftPanel->Node().SetActive(false);
    Hud().ExpierenceBar->Node().SetActive(false);

    Hud().MoveQuestPanelTo(*Hud().QuestPlace);
    // The same panel serves the other screens, so the drop is undone here. The height is set after
    // the move, so it ends at 0 whatever the move did to it.
    SceneNode& panel = Hud().QuestPanel->Node();
    panel.SetLocalPosition({panel.LocalPosition().x, 0, panel.LocalPosition().z});
}

std::vector<Ref<Sticker>> MetaScene::GetStateStickers() const {
    return Context.ItemManager->FieldObjectHolder->GetAllStickers();
}

} // namespace game
