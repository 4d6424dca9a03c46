#include "drive/Staging.h"
#include "gallery/Gallery.h"
#include "game/board/boosters/BoosterButton.h"
#include "game/core/save/CoreProperties.h"

namespace gallery {
namespace {

using namespace game;

// A late save whose boosters and farm have never been explained: the board load opens a window for each, over the
// offer that greets the launch, and the screen is dimmed once beneath the topmost.
const Tour Windows("Windows", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    drive::RelaunchWithLevelsCompleted(driver, 40);
    drive::RelaunchWithSave(driver, [](CoreProperties& save) {
        save.FarmProperties.TutorialProperties.StartPopupOpened = false;
        for (auto* booster :
             {&save.PowerBoosterProperties, &save.AutoMergeBoosterProperties, &save.TimeSkipBoosterProperties})
            booster->BoosterShowedSteps = BoosterSteps::Unknown;
    });
    gallery.Shoot("StackedWindows", 5);
    driver.Press("Close");
    gallery.Shoot("StackedWindowsOneClosed");
});

} // namespace
} // namespace gallery
