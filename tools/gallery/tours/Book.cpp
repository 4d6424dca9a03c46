/*
 * Opens the sticker book in its different states and pictures it as stickers are placed, boosters
 * are used and offers appear. Most tours relaunch with a chosen number of levels completed, adjust
 * the level's progress where they need to, and then open the book through the game manager.
 * Stickers are placed by asking for the next sticking and carrying it out. A tour that edits
 * progress does so before it opens the book.
 */
#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "gallery/Gallery.h"
#include "game/board/levels/ChapterController.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "host/native/NativeSettings.h"

namespace gallery {
namespace {

using namespace drive;
using namespace game;

// Turns off the ads' fill on every opening, so it also holds after a relaunch. EventBook opens its
// book by another call and sets the same flag itself.
void OpenBook(Driver& driver, BookStateType state) {
    driver.Native().Ads.Fill = false;
    GameManager& game = *Core().GameManager;
    game.OpenStickerBook(game.LevelsProvider->CurrentLevel(), state);
    driver.Wait(4);
}

// The count is a limit, not a promise: it stops early when no next sticking turns up within 5
// seconds. The next one is looked up anew each time, since placing a sticker changes the answer.
void StickSome(Driver& driver, int count) {
    for (int i = 0; i < count && driver.WaitUntil([] { return moves::NextSticking().has_value(); }, 5); ++i)
        moves::Stick(driver, *moves::NextSticking());
}

// Presses Claim for as long as one is shown, and does nothing if there is none. The wait lets a
// following popup come up before the next look.
void ClaimBoosters(Driver& driver) {
    while (driver.See().Button("Claim")) {
        driver.Press("Claim");
        driver.Wait(1.5);
    }
}

void AwaitWindow(Driver& driver, const char* name) {
    driver.WaitUntil([&] { return driver.See().HasWindow(name); }, 15);
}

const Tour FirstBook("FirstBook", [](Gallery& gallery) {
    Driver& driver = gallery.Play();
    RelaunchReadyToStick(driver);
    OpenBook(driver, BookStateType::StickingStickers);
    gallery.Shoot("StickerBookTutorial");
    StickSome(driver, 7);
    gallery.Shoot("StickerBookContainer", 0.3);
    StickSome(driver, 5);
    AwaitWindow(driver, "GetMoreBookStickersPopup");
    gallery.Shoot("GetMoreBookStickersPopup");
    driver.Press("Free");
    gallery.Shoot("PremiumStickers", 5);
    StickSome(driver, 4);
    AwaitWindow(driver, "StickerBookCompletedPanel");
    gallery.Shoot("StickerBookCompletedPanel", 2.4);
});

const Tour LaterBooks("LaterBooks", [](Gallery& gallery) {
    Driver& driver = gallery.Play("variants");
    RelaunchReadyToStick(driver, 4);
    OpenBook(driver, BookStateType::StickingStickers);
    gallery.Shoot("BookBoosterInfoPopup");
    for (const char* button : {"Claim", "Claim", "Hint"}) {
        driver.Press(button);
        driver.Wait(1.5);
    }
    const moves::Sticking next = *moves::NextSticking();
    // Lifts the tile with a short move of 60, then carries it well away from where it lay. It is
    // held there for the picture, and let go before the next sticker is placed.
    driver.Down(0, next.Tile);
    driver.Move(0, next.Tile - Vec2(0, 60));
    driver.Move(0, next.Tile + Vec2(400, -300));
    gallery.Shoot("BookVariants");
    driver.Up(0);
    driver.Wait(1);
    StickSome(driver, 1);
    driver.Wait(2);
    driver.Press("Magic Sticking");
    gallery.Shoot("MagicSticking");

    RelaunchWithLevelsCompleted(driver, 10);
    driver.Press("Home");
    driver.Wait(2);
    // Keeps its own copy of the buttons, because the iterator found below points into it. The
    // button is matched by the start of its name, so the level's number need not be known.
    const auto buttons = driver.See().Buttons;
    driver.Press(
        std::ranges::find_if(buttons, [](const SeenButton& each) { return each.Name.starts_with("Level "); })->Name);
    gallery.Shoot("ShowLevelPicturePanel", 4);
});

const Tour BookOffers("BookOffers", [](Gallery& gallery) {
    Driver& driver = gallery.Play("none");
    // The same walk at 6 and at 9 completed levels leads to two forms of the offer. Only the first
    // also pictures the square picture and the booster popup.
    for (const auto& [completed, name] : {std::pair(6, "PremiumForVideo"), std::pair(9, "PremiumForSale")}) {
        RelaunchReadyToStick(driver, completed);
        OpenBook(driver, BookStateType::StickingStickers);
        ClaimBoosters(driver);
        if (completed == 6) {
            gallery.Shoot("SquarePicture");
            // Uses two hints, each followed by a sticker, so that the press after the loop brings
            // up the booster's popup instead.
            for (int i = 0; i < 2; ++i) {
                driver.Press("Hint");
                StickSome(driver, 1);
            }
            driver.Press("Hint");
            gallery.Shoot("BookBoosterPopupView");
            driver.Press("Close");
        }
        Core().GameManager->DebugStickStickers();
        AwaitWindow(driver, "GetMoreBookStickersPopup");
        gallery.Shoot(name);
    }
});

const Tour BookStates("BookStates", [](Gallery& gallery) {
    Driver& driver = gallery.Play("none");
    RelaunchWithLevelsCompleted(driver, 2);
    // Marks stickers 0, 2 and 5 as completed and leaves gaps between them, so the book has both
    // kinds to show. At most two of the three are stuck below.
    for (const int index : {0, 2, 5})
        Core().GameManager->LevelsProvider->CurrentLevel()->LevelProperties.CompletedStickers.Add(index);
    OpenBook(driver, BookStateType::StickingOnlyCompleteStickers);
    ClaimBoosters(driver);
    StickSome(driver, 2);
    gallery.Shoot("StickingOnlyCompleteStickers", 2);
    OpenBook(driver, BookStateType::ShowIncompleteSticking);
    gallery.Shoot("ShowIncompleteSticking");
    OpenBook(driver, BookStateType::ShowIncompletePicture);
    gallery.Shoot("ShowIncompletePicture");
});

// The first level played in chapters, with its first chapter merged.
const Tour ChapterBook("ChapterBook", [](Gallery& gallery) {
    constexpr int LevelsBeforeTheFirstChapters = 85;
    Driver& driver = gallery.Play("none");
    RelaunchWithLevelsCompleted(driver, LevelsBeforeTheFirstChapters);
    LevelSceneParametres& level = *Core().GameManager->LevelsProvider->CurrentLevel();
    // The last index is included: if it were 7, stickers 0 to 7 would be marked, eight in all.
    for (int index = 0; index <= level.GetChapterController().GetCurrentChapterLastIndex(); ++index)
        level.LevelProperties.CompletedStickers.Add(index);
    gallery.Shoot("ChapterCard", 1);
    OpenBook(driver, BookStateType::StickingStickers);
    ClaimBoosters(driver);
    StickSome(driver, 2);
    gallery.Shoot("ChapterBook", 2);
});

const Tour EventBook("EventBook", [](Gallery& gallery) {
    Driver& driver = gallery.Play("none");
    GameManager& game = *Core().GameManager;
    const LevelCyclicId id{LevelId::WitchDelivery, 0};
    // Called for its effect alone, before the level's scene parameters are asked for with the same
    // id.
    game.LevelsProvider->GetSpecialLevelWrap(id);
    driver.Native().Ads.Fill = false;
    game.OpenStickerBookEvent(game.LevelsProvider->GetSpecialSceneParameters(id), BookStateType::StickingStickers);
    // Two moments of one opening, with no touch between them: about 1.3 seconds in, and about 2.5.
    // Sticking starts a second after that.
    gallery.Shoot("MapRoll", 1.3);
    gallery.Shoot("EventSweep", 1.2);
    driver.Wait(1);
    StickSome(driver, 2);
    gallery.Shoot("StickerEventContainer", 2);
});

} // namespace
} // namespace gallery
