#include "drive/Staging.h"
#include "gallery/Gallery.h"

namespace gallery {
namespace {

// A late save whose boosters and farm have never been explained: the board load opens a window for each, over the
// offer that greets the launch, and the screen is dimmed once beneath the topmost.
const Tour Windows("Windows", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    drive::RelaunchWithWindowsToExplain(driver, 40);
    gallery.Shoot("StackedWindows", 5);
    driver.Press("Close");
    gallery.Shoot("StackedWindowsOneClosed");
});

} // namespace
} // namespace gallery
