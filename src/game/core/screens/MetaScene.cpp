#include "game/core/screens/MetaScene.h"

#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/counters/EnergyPanel.h"
#include "game/core/roots/GameManager.h"
#include "game/events/quests/QuestPanel.h"

namespace game {

void MetaScene::OnStateEnter() {
    EnterLocation();
    Context.EnableGameContainer(false);
    Hud().SetActiveOtherButtons(false);
    Hud().SoftPanel->Node().SetActive(true);
    Hud().EnergyPanel->Node().SetActive(false);

    // TODO(farm): show the experience bar, close the menu, hide GamePanel, open the farm, hide its button, and put
    // the header in its farm state.

    // TODO(farm): move the quest button and panel to the farm's places.
    Hud().QuestPanel->RefreshAutoHideState();
}

void MetaScene::OnStateExit() {
    ExitLocation();
    // TODO(farm): show the farm button, put the header in its default state, close the farm, hide the experience bar.
    Hud().SetActiveOtherButtons(true);
    Hud().EnergyPanel->Node().SetActive(true);
    Hud().SoftPanel->Node().SetActive(false);

    Hud().MoveQuestPanelTo(*Hud().QuestPlace);
}

std::vector<Ref<Sticker>> MetaScene::GetStateStickers() const {
    return Context.ItemManager->FieldObjectHolder->GetAllStickers();
}

} // namespace game
