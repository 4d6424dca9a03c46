#include <fmt/format.h>

#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "engine/base/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/devtools/DevWindowController.h"

namespace drive::moves {
namespace {

/// The developer sheet's list, in screenshot coordinates from the bottom of the safe area.
constexpr float ListTopAboveBottom = 1000;
constexpr float ListBottomAboveBottom = 30;
constexpr float ScrollStep = 420;
constexpr int MostScrolls = 24;

float SafeBottom() {
    return engine::Screen::Height() - engine::Screen::SafeArea().Min.y;
}

bool InList(const SeenButton& button) {
    const float bottom = SafeBottom();
    const float half = button.Size.y / 2;
    return button.Centre.y - half >= bottom - ListTopAboveBottom &&
           button.Centre.y + half <= bottom - ListBottomAboveBottom;
}

/// The first text of the list and where it is, to tell whether a scroll moved it.
float Mark(const View& view) {
    const float bottom = SafeBottom();
    for (const SeenText& text : view.Texts)
        if (text.Centre.y > bottom - ListTopAboveBottom && text.Centre.y < bottom - ListBottomAboveBottom)
            return text.Centre.y + static_cast<float>(text.Text.size()) * 10000;
    return 0;
}

/// Moves the list on by `by` (back when negative), as a wheel does; false when it has come to its end.
bool Scroll(Driver& driver, float by) {
    constexpr float WheelStep = 160;
    const float before = Mark(driver.See());
    const float middle = SafeBottom() - (ListTopAboveBottom + ListBottomAboveBottom) / 2;
    driver.Wheel({engine::Screen::Width / 2, middle}, -by / WheelStep);
    driver.Wait(0.1);
    return std::abs(Mark(driver.See()) - before) > 1;
}

} // namespace

void TapDeveloperSpot(Driver& driver) {
    const game::DevWindowController& window = *Core().GameManager->UIHolder->DevWindowController;
    driver.Tap(FlipY(window._openDevWindowButton->ScreenRect().Center()));
}

void OpenDeveloperWindow(Driver& driver) {
    constexpr int Taps = 12;
    constexpr double Apart = 0.2;
    for (int tap = 0; tap < Taps; ++tap) {
        TapDeveloperSpot(driver);
        driver.Wait(Apart);
    }
}

bool ShowCheat(Driver& driver, std::string_view name) {
    // An ad, or the curtain of a restart, may lie over the sheet for a while.
    constexpr double MostWaitSeconds = 30;
    const auto sheetInView = [&driver] {
        const View view = driver.See();
        return view.Button("Fold") || view.Button("Unfold");
    };
    if (!driver.WaitUntil(sheetInView, MostWaitSeconds))
        return false;
    if (driver.See().Button("Unfold")) {
        driver.Press("Unfold");
        driver.Wait(0.2);
    }
    // Down the list from wherever it is, and then once more from its top.
    for (int turn = 0; turn < 2; ++turn) {
        for (int scroll = 0; scroll < MostScrolls; ++scroll) {
            const View view = driver.See();
            const SeenButton* button = view.Button(name);
            if (button && InList(*button))
                return true;
            const bool below =
                !button || button->Centre.y > SafeBottom() - (ListTopAboveBottom + ListBottomAboveBottom) / 2;
            if (!Scroll(driver, below ? ScrollStep : -ScrollStep) && !button)
                break;
        }
        for (int scroll = 0; scroll < 2 * MostScrolls && Scroll(driver, -ScrollStep); ++scroll) {
        }
    }
    return false;
}

void PressCheat(Driver& driver, std::string_view name) {
    if (!ShowCheat(driver, name))
        throw DriveError(fmt::format("There is no cheat \"{}\" on the developer sheet", name));
    driver.Press(name);
}

} // namespace drive::moves
