#include "drive/Staging.h"
#include "gallery/Gallery.h"
#include "game/core/save/CoreProperties.h"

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
