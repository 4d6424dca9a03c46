#pragma once

#include <functional>
#include <optional>

#include "engine/base/Math.h"

#include "drive/Driver.h"

/// What the bot can do. A feature keeps its moves in a file of its own here, and lists them in Bot.cpp.
namespace drive::moves {

/// Looks at the view, and either acts and answers true or does nothing. It may remember things for one run of the bot.
using Move = std::function<bool(Driver& driver, const View& view)>;

/// Any open window but those that lie beside the board and block nothing, as the scene event's pass panels do.
bool HasBlockingWindow(const View& view);

// The sticker book.

/// Where a waiting tile and its slot are on the screen.
struct Sticking {
    engine::Vec2 Tile;
    engine::Vec2 Slot;
};

/// None while the first tile cannot be lifted.
std::optional<Sticking> NextSticking();
void Stick(Driver& driver, Sticking sticking);
/// Where the open book's picture lies, frame and all; none without one.
std::optional<Box> PictureOnScreen();
/// Places the waiting stickers, takes what the book offers and leaves a book that has nothing left to place.
Move WorkTheBook();

// The album: packs are opened, pages are filled and rewards claimed; then the album is closed like any window.
struct AlbumMemory {
    /// The stickers waiting for their page when the album was last opened for them, so that it is not opened again
    /// and again for stickers that it cannot place.
    int Waiting = -1;
    /// Times that the bot has gone into the album, by its button or by the menu.
    int Entries = 0;
    /// Turns spent waiting for the catalog's sets to come in.
    int Looks = 0;
};
Move WorkTheAlbum();
bool WorkTheAlbum(Driver& driver, const View& view, AlbumMemory& memory);

// The shop and the timed offers.
/// Takes a free step of the treasure trail, or a free card of the shop, and closes the window.
bool TakeFreeOffers(Driver& driver, const View& view);
/// Closes an offer's popup or the no-ads panel.
bool DeclineOffers(Driver& driver, const View& view);

// The puzzle event.
/// In the puzzle window: lets it spend the items, takes a finished picture's reward, every other one doubled, and
/// closes it.
Move WorkThePuzzle();
/// Opens the puzzle window when a reward waits, and now and then to spend what merged pieces earned.
Move VisitPuzzle();

// Getting back to the board.
bool CloseWindow(Driver& driver, const View& view);
/// The menu's Play button leads back to the board.
bool LeaveMenu(Driver& driver, const View& view);
/// An ad's warning lies over everything until the ad has run.
bool WaitOutAdBreak(Driver& driver, const View& view);

// The board.
bool MergePair(Driver& driver, const View& view);
/// Taps a card, and does what its refusal asks for: waits, or makes room.
Move UseCards();

// What lies among the stickers, and the boosters.
/// Takes what an item's popup or an explanation offers, paying only with time and videos.
bool AnswerItemPopup(Driver& driver, const View& view);
/// Every few turns taps the next item that has a use, or starts a booster.
Move UseItems();

// The delivery event.
/// Takes an arrived pack, doubled by a video when there is one.
bool AnswerDeliveryPopup(Driver& driver, const View& view);
/// Sends a key, opens a pack, skips a journey for free, and takes the level's card to the book.
Move UseDelivery();
/// Takes the map event's merged chapter to its book, while its picture lacks a completed sticker.
bool StickMapEvent(Driver& driver, const View& view);
/// Waits out a pack's journey that only gems could skip.
bool AwaitDelivery(Driver& driver, const View& view);
// The farm.
/// Looks in on the farm after each level: harvests, waters, merges, hands in orders and buys, then goes back.
Move WorkTheFarm();

// The scene event.
/// On the event's board: takes merged stickers to the book and opens the pass when it has rewards, else spends event
/// energy on the event's card.
bool PlaySceneEvent(Driver& driver, const View& view);
/// Goes to the event's board after every other level that the bot completes, and back to the levels after a while.
Move VisitSceneEvent();
/// Claims the next reward in the open pass window.
bool ClaimPass(Driver& driver, const View& view);

// The developer window.
/// One tap on the hidden spot of the HUD that opens it.
void TapDeveloperSpot(Driver& driver);
/// Opens it as a tester does: a quick run of taps on the hidden spot.
void OpenDeveloperWindow(Driver& driver);
/// Scrolls the developer sheet until the named control lies whole in its list; false when there is none.
bool ShowCheat(Driver& driver, std::string_view name);
/// The same, and presses it. Throws DriveError when it is not there.
void PressCheat(Driver& driver, std::string_view name);

} // namespace drive::moves
