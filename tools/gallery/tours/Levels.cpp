/*
 * Shoots the level cards and the menu at several stages of progress. Cards starts with locked
 * cards, moves on to a level ready to stick, then plays again with "variants" for the reload
 * popup. Menu opens the home menu and scrolls it down to its locked part.
 */
#include "drive/Staging.h"
#include "gallery/Gallery.h"
#include "game/board/cards/LevelCardView.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace gallery {
namespace {

const Tour Cards("Cards", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play("none");
    driver.Wait(3);
    driver.Press("Card Wedding");
    driver.Press("Trash");
    gallery.Shoot("CardsLocked", 0.4);

    drive::RelaunchReadyToStick(driver, 3);
    gallery.Shoot("CardsStickIt", 2);

    drive::Driver& varied = gallery.Play("variants");
    drive::RelaunchWithLevelsCompleted(varied, 3);
    varied.Wait(1);
    const game::GamePanel& panel = *drive::Core().GameManager->UIHolder->GamePanel;
    game::LevelCardView& card = *panel.CartLevelPanels.front();
    // Flagged before the press, since it decides what pressing the card opens. The button name
    // comes from the card's node, so the tour does not depend on which level is first.
    card.Parameters()->IsReloadStickerLevel = true;
    varied.Press(card.Node().Name());
    gallery.Shoot("LevelReloadSkipPopup", 2);
});

const Tour Menu("Menu", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    drive::RelaunchWithLevelsCompleted(driver, 3);
    driver.Press("Home");
    gallery.Shoot("MenuPanelUI", 1);
    driver.Drag({540, 1400}, {540, 400}, 1);
    gallery.Shoot("MenuLocked", 2);
    driver.Press("Delivery");
    gallery.Shoot("MenuDelivery", 1);
});

} // namespace
} // namespace gallery
