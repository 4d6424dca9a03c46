/*
 * Tours the cheats panel on a save with 12 levels completed, shooting it unfolded, scrolled to a
 * late cheat and folded, then the panels it opens. Each sub-panel is closed before the next cheat
 * is pressed, and the last shot is taken on the farm.
 */
#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "gallery/Gallery.h"
#include "game/core/roots/CoreContainer.h"

namespace gallery {
namespace {

using namespace game;

const Tour DevTools("DevTools", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    drive::RelaunchWithLevelsCompleted(driver, 12);
    driver.Key("D");
    gallery.Shoot("CheatsPanel");
    drive::moves::ShowCheat(driver, "Wipe everything");
    gallery.Shoot("CheatsPanelEnd");
    driver.Press("Fold");
    gallery.Shoot("CheatsPanelFolded");
    driver.Press("Unfold");
    drive::moves::PressCheat(driver, "More items");
    gallery.Shoot("CreateItemsPanel");
    driver.Press("Close");
    drive::moves::PressCheat(driver, "Test views");
    gallery.Shoot("TestViewsPanel");
    driver.Press("Close");
    drive::moves::PressCheat(driver, "Farm cheats");
    driver.Wait(0.3);
    driver.Press("Level up");
    gallery.Shoot("CheatsFarmPanel");
    driver.Press("Close");
    // Folded again before "Farm" is pressed, so the last shot shows the farm's own cheats without
    // the unfolded panel.
    driver.Press("Fold");
    driver.Press("Farm");
    driver.Wait(2);
    gallery.Shoot("FarmDevCheats");
});

} // namespace
} // namespace gallery
