/*
 * Each move tests the given view and either returns false with the driver untouched, or acts,
 * waits a fixed time and returns true.
 */
#include "drive/moves/Moves.h"

namespace drive::moves {

bool CloseWindow(Driver& driver, const View& view) {
    constexpr double ClosingSeconds = 0.5;
    if (view.Windows.empty() || !view.Button("Close"))
        return false;
    driver.Press("Close");
    driver.Wait(ClosingSeconds);
    return true;
}

bool LeaveMenu(Driver& driver, const View& view) {
    constexpr double CurtainSeconds = 1.5;
    // The whole list is compared, so a second open window, even beside the panel, rules this move
    // out.
    if (view.Screen != "Menu" || view.Windows != std::vector<std::string>{"MenuPanelUI"} || !view.Button("Play"))
        return false;
    driver.Press("Play");
    driver.Wait(CurtainSeconds);
    return true;
}

bool WaitOutAdBreak(Driver& driver, const View& view) {
    constexpr double BreakSeconds = 1;
    if (!view.HasWindow("AdBreakPanel"))
        return false;
    driver.Wait(BreakSeconds);
    return true;
}

} // namespace drive::moves
