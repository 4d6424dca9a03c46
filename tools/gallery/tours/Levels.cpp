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

} // namespace
} // namespace gallery
