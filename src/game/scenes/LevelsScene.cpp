/*
 * Places the board's game panel, menu panel and level popup, and stores each in the holder, whose
 * ItemsPopupManager must already be set.
 */
#include "game/board/cards/LevelReloadSkipPopup.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/scenes/GameScene.h"

namespace game {

void BuildLevels(GameScene& scene) {
    scene.Holder.GamePanel = scene.Hud.Place<GamePanel>();
    scene.Holder.MenuPanel = scene.Screens.Place<MenuPanelUI>();
    scene.Holder.ItemsPopupManager->LevelReloadSkipPopup = scene.ItemPopups.Place<LevelReloadSkipPopup>();
}

} // namespace game
