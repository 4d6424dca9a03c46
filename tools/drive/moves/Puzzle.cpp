#include "drive/moves/Moves.h"

namespace drive::moves {
namespace {

/// Long enough for the window to spend every item it holds and to show the pieces.
constexpr double SpendingSeconds = 4;
constexpr double StepSeconds = 1;
/// Turns between two looks into the window, to spend what the merged pieces earned.
constexpr int TurnsBetweenLooks = 120;

/// The button's "!" says that a picture's reward waits.
bool ShowsReward(const View& view, const SeenButton& button) {
    return std::ranges::any_of(view.Texts, [&](const SeenText& text) {
        return text.Text == "!" && glm::all(glm::lessThan(glm::abs(text.Centre - button.Centre), button.Size / 2.0f));
    });
}

} // namespace

Move WorkThePuzzle() {
    return [spent = false, doubleNext = true](Driver& driver, const View& view) mutable {
        if (view.HasWindow("PuzzleUICompletePanel")) {
            // Every other picture is doubled by a video first; the video's card lies over the panel while it runs.
            if (doubleNext && view.Button("Video")) {
                doubleNext = false;
                driver.Press("Video");
            } else if (view.Button("Collect")) {
                doubleNext = !view.Shows("Doubled!");
                driver.Press("Collect");
            }
            driver.Wait(StepSeconds);
            return true;
        }
        if (!view.HasWindow("PuzzleOfferPopup"))
            return false;
        if (!std::exchange(spent, true)) {
            driver.Wait(SpendingSeconds);
            return true;
        }
        spent = false;
        for (const SeenButton& row : view.Buttons) {
            if (row.Name != "PuzzleReward")
                continue;
            driver.Tap(row.Centre);
            driver.Wait(StepSeconds);
            if (!driver.See().HasWindow("PuzzleOfferPopup") || driver.See().HasWindow("PuzzleUICompletePanel"))
                return true;
        }
        const View after = driver.See();
        if (const SeenButton* close = after.Button("Close"))
            driver.Tap(close->Centre);
        driver.Wait(StepSeconds);
        return true;
    };
}

// A "!" calls at once when it comes up; one that stays after a look waits for the next look with the rest, as the
// item its last piece takes may still be on the board to merge.
Move VisitPuzzle() {
    return [turns = 0, called = false](Driver& driver, const View& view) mutable {
        const SeenButton* button = view.Button("Puzzle");
        if (!button || !view.Windows.empty())
            return false;
        const bool reward = ShowsReward(view, *button);
        const bool comesUp = reward && !std::exchange(called, reward);
        if (++turns < TurnsBetweenLooks && !comesUp)
            return false;
        turns = 0;
        driver.Tap(button->Centre);
        driver.Wait(StepSeconds);
        return true;
    };
}

} // namespace drive::moves
