/*
 * Shoots the puzzle offer in two states, in progress and fully revealed. Stage relaunches the game
 * with a picture built by Canyon in the save, so each state starts from a fresh run and the
 * controllers are looked up after it.
 */
#include "drive/Staging.h"
#include "gallery/Gallery.h"
#include "game/board/items/ItemManager.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/save/OfferProperties.h"
#include "game/events/puzzle/PuzzleController.h"
#include "game/shop/offers/OffersManager.h"

namespace gallery {
namespace {

using namespace game;

constexpr int Pieces = 25;

/// The first picture with its first `completed` pieces done, and `revealed` of them shown.
std::shared_ptr<PuzzleProperties> Canyon(int completed, int revealed) {
    auto picture = std::make_shared<PuzzleProperties>(PuzzleProperties{.Id = PuzzleId::Canyon});
    for (int index = 0; index < Pieces; ++index) {
        // With 14 completed and 11 revealed, pieces 0 to 13 are completed and 0 to 10 shown,
        // leaving 11 to 13 completed but still hidden. Revealed pieces cost 0 and the rest 1. Keep
        // `revealed` no greater than `completed`.
        if (index < completed)
            picture->CompletePuzzles.push_back(index);
        if (index < revealed)
            picture->StickedPuzzles.push_back(index);
        picture->ActualPuzzlePrices.push_back(index < revealed ? 0 : 1);
    }
    return picture;
}

void Stage(drive::Driver& driver, int completed, int revealed) {
    drive::RelaunchWithLevelsCompleted(driver, 5, [&](CoreProperties& save) {
        save.OfferProperties.PuzzleOfferProperties.PuzzleProperties = {Canyon(completed, revealed)};
    });
}

const Tour PuzzleTour("Puzzle", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    Stage(driver, 14, 11);
    gallery.Shoot("PuzzleOfferButton", 1);
    const auto puzzle = drive::Core().GameManager->UIHolder->OffersManager->PuzzleController.As<PuzzleController>();
    ItemManager& board = *drive::Core().GameManager->ItemManager;
    // These are the first pieces after the 14 completed ones; 14 comes twice, which puts an equal
    // pair on the board.
    for (const int index : {14, 14, 15, 16})
        board.SpawnPuzzle(PuzzleId::Canyon, index, puzzle->Configs()[0].PuzzleStickers[index]);
    gallery.Shoot("PuzzleBoard", 2);
    driver.Press("Puzzle");
    gallery.Shoot("PuzzleOfferPopup", 5);

    Stage(driver, Pieces, Pieces);
    gallery.Shoot("PuzzleOfferButtonClaim", 1);
    driver.Press("Puzzle");
    driver.Wait(4);
    gallery.Shoot("PuzzleOfferPopupReady", 0);
    // Taps the first reward button by position and stops, as several may share the name.
    for (const drive::SeenButton& row : driver.See().Buttons)
        if (row.Name == "PuzzleReward") {
            driver.Tap(row.Centre);
            break;
        }
    gallery.Shoot("PuzzleUICompletePanel", 2);
});

} // namespace
} // namespace gallery
