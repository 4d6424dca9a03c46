#include "drive/Bot.h"

#include "drive/GameProbe.h"
#include "drive/moves/Moves.h"

namespace drive {
namespace {

/// Turns without a sticker completed or stuck.
constexpr int Patience = 600;
constexpr double PauseSeconds = 0.25;

/// In each turn the bot makes the first of these that it can.
std::vector<moves::Move> Repertoire() {
    using namespace moves;
    return {
        WaitOutAdBreak,
        // Offers lie over everything else.
        TakeFreeOffers,
        DeclineOffers,
        // The puzzle's window is an offer's, and its reward panel lies over any other window.
        WorkThePuzzle(),
        // A feature's own windows and screens come here, before they are simply closed.
        WorkTheAlbum(),
        WorkTheBook(),
        WorkTheFarm(),
        AnswerItemPopup,
        AnswerDeliveryPopup,
        ClaimPass,
        CloseWindow,
        LeaveMenu,
        // Then what it has on the board.
        VisitSceneEvent(),
        UseDelivery(),
        VisitPuzzle(),
        StickMapEvent,
        MergePair,
        UseItems(),
        UseCards(),
        PlaySceneEvent,
        AwaitDelivery,
    };
}

} // namespace

void PlayUntil(Driver& driver, const std::function<bool(const View&)>& done) {
    std::vector<moves::Move> repertoire = Repertoire();
    driver.Resume();
    for (int progress = 0, fruitless = 0;; ++fruitless) {
        driver.Ready();
        const View view = driver.See();
        if (done(view))
            return;
        if (const int now = GameProbe::Progress(); std::exchange(progress, now) != now)
            fruitless = 0;
        if (fruitless > Patience)
            throw DriveError(fmt::format("Stuck on the screen {} with the windows [{}]", view.Screen,
                                         fmt::join(view.Windows, ", ")));
        if (std::ranges::none_of(repertoire, [&](moves::Move& move) { return move(driver, view); }))
            driver.Wait(PauseSeconds);
    }
}

void PlayLevels(Driver& driver, int levels) {
    driver.Resume();
    driver.Ready();
    const int before = GameProbe::CompletedLevels();
    PlayUntil(driver, [=](const View&) { return GameProbe::CompletedLevels() - before >= levels; });
}

} // namespace drive
