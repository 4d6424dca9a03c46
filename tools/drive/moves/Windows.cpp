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

bool WaitOutAdBreak(Driver& driver, const View& view) {
    constexpr double BreakSeconds = 1;
    if (!view.HasWindow("AdBreakPanel"))
        return false;
    driver.Wait(BreakSeconds);
    return true;
}

} // namespace drive::moves
