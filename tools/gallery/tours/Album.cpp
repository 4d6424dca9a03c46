/*
 * Walks the sticker album from its button on the board to the catalog, and takes a picture at each
 * stage. The walk is one script over three relaunches: one goes through the tutorial, one starts
 * with the tutorial stage at 6 to reach the free pack and the popups, and one starts with stickers
 * already collected. Each step acts on the screen that the step before it left, so both the order
 * and the waits matter.
 */
#include "drive/Staging.h"
#include "gallery/Gallery.h"
#include "game/collections/CollectionController.h"
#include "game/collections/popups/CollectionPopups.h"
#include "game/collections/popups/RecyclingPopup.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"

namespace gallery {
namespace {

using namespace drive;
using namespace game;

// Moves the pack scene on by one step, with a tap at the same point each time. The wait gives the
// step's animation time to run before the next tap.
void Tap(Driver& driver, double settle = 1.2) {
    driver.Tap({540, 1200});
    driver.Wait(settle);
}

const Tour Album("Album", [](Gallery& gallery) {
    Driver& driver = gallery.Play();
    RelaunchWithLevelsCompleted(driver, 4);
    driver.Wait(1);
    gallery.Shoot("CollectionButtonView");
    driver.Press("Sticker Album");
    gallery.Shoot("PackSceneView", 1.5);
    // The short wait and the picture's settle time of 0 catch the pack about 0.55 seconds into its
    // opening.
    Tap(driver, 0.55);
    gallery.Shoot("PackSceneOpening", 0);
    driver.Wait(1);
    gallery.Shoot("PackSceneOpened");
    Tap(driver);
    Tap(driver);
    gallery.Shoot("PackSceneReveal");
    Tap(driver);
    Tap(driver, 0.8);
    driver.WaitUntil([&] { return driver.See().HasWindow("CollectionTutorialPopup"); }, 6);
    gallery.Shoot("CollectionTutorialPopup", 3.5);
    driver.Press("Close");
    driver.Wait(1.5);
    gallery.Shoot("CatalogView");
    driver.Press("Set");
    gallery.Shoot("CollectionPictureView", 1);
    // Nothing is pressed since the last picture, so this one shows the same screen about 0.9
    // seconds later.
    gallery.Shoot("AlbumStickerPeel", 0.9);
    driver.Wait(4);
    gallery.Shoot("CatalogSetView");
    // Each chest's hint lies beside it, the last one's too, which is at the edge of the screen.
    std::vector<Vec2> chests;
    for (const SeenButton& button : driver.See().Buttons)
        if (button.Name == "SetPanelRewardView")
            chests.push_back(button.Centre);
    // Starts from the second chest and names pictures by position from one, so three chests would
    // give Chest2 and Chest3.
    for (size_t i = 1; i < chests.size(); ++i) {
        driver.Tap(chests[i]);
        gallery.Shoot(fmt::format("CatalogSetViewChest{}", i + 1));
    }
    driver.Press("Claim");
    driver.Wait(2);
    driver.Press("Back");
    driver.Wait(1);
    // The menu's tab leads into the album too, and keeps its page behind it.
    driver.Press("Close");
    driver.Wait(1);
    driver.Press("Home");
    driver.Wait(1.5);
    driver.Press("Album");
    driver.Wait(1.5);
    driver.Press("Close");
    gallery.Shoot("AlbumMenuPage", 1);

    RelaunchWithLevelsCompleted(driver, 4,
                                [](CoreProperties& save) { save.CollectionsProperties.CollectionTutorialStage = 6; });
    CoreContainer& core = Core();
    (*core.GameManager->ItemResourceManager)[ItemResourceType::CollectionStars].AddTotalAmount(30, {});
    const PopupManager& popups = *core.GameManager->UIHolder->PopupManager;
    core.GameManager->CollectionController->DevAlbumMergesComplete();
    driver.Press("Sticker Album");
    driver.Wait(1.5);
    for (int i = 0; i < 5; ++i)
        Tap(driver);
    gallery.Shoot("PackSceneFreePack", 1.5);
    Tap(driver, 2);
    popups.RecyclingPopup->Open();
    gallery.Shoot("RecyclingPopup");
    popups.RecyclingPopup->ForceClose();
    popups.OpenCollectionPackPopup->OpenPackPopup(core.GameManager->CollectionController->GetRvPack());
    gallery.Shoot("OpenCollectionPackPopup");
    popups.OpenCollectionPackPopup->ForceClose();

    // A duplicate bursts into its stars.
    RelaunchWithLevelsCompleted(driver, 4, [](CoreProperties& save) {
        // Stage 6 again, as in the run before. The loops then add sets 00 to 08 with stickers 01
        // to 09 in each, 81 in all, from "Default.Set_00.01" to "Default.Set_08.09".
        save.CollectionsProperties.CollectionTutorialStage = 6;
        CollectionProperty& collection = save.CollectionsProperties.GetOrCreate("Default", DateTime::UtcNow());
        for (int set = 0; set < 9; ++set)
            for (int sticker = 1; sticker <= 9; ++sticker)
                collection.AddSticker(fmt::format("Default.Set_{:02}.{:02}", set, sticker));
    });
    Core().GameManager->CollectionController->DevAlbumMergesComplete();
    driver.Press("Sticker Album");
    driver.Wait(1.5);
    Tap(driver, 2);
    // Taps through the driver and not the helper, which would add its own wait. The picture's 1.02
    // seconds are then all the time between the tap and the burst.
    driver.Tap({540, 1200});
    gallery.Shoot("PackSceneBurst", 1.02);
});

} // namespace
} // namespace gallery
