/*
 * Swaps the board's cards for the level pictures. For the length of the visit it also hides the
 * top header and, while quests are launched, the active quest.
 */
#include "game/core/screens/MenuState.h"

#include "game/board/hud/GamePanel.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/hud/TopHeaderPanel.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/GameManager.h"
#include "game/events/quests/QuestPanel.h"
#include "game/events/quests/QuestsLauncher.h"

namespace game {

void MenuState::OnStateEnter() {
    EnterLocation();
    Hud().GamePanel->Node().SetActive(false);

    Hud().MenuPanel->ShowMenuPictureLevelPanels();

    // Read before the header is hidden, so that a header already hidden on entry stays hidden
    // after OnStateExit.
    _topPanelState = Hud().TopHeaderPanel->Node().IsActiveSelf();
    Hud().TopHeaderPanel->Node().SetActive(false);

    if (Context.QuestsLauncher->IsLaunched())
        Hud().QuestPanel->SetActiveQuest(false);
}

void MenuState::OnStateExit() {
    Hud().TopHeaderPanel->Node().SetActive(_topPanelState);
    ExitLocation();
    if (Context.QuestsLauncher->IsLaunched())
        Hud().QuestPanel->SetActiveQuest(true);
}

} // namespace game
