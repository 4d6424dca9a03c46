#include "drive/moves/Moves.h"

namespace drive::moves {
namespace {

constexpr double PauseSeconds = 0.5;
constexpr double RefillSeconds = 3 * 3600;

/// Whether a badge sits on the button.
bool IsBadged(const View& view, const SeenButton& button) {
    return std::ranges::any_of(view.Texts, [&](const SeenText& text) {
        return text.Text == "!" && glm::distance(text.Centre, button.Centre) < button.Size.x;
    });
}

} // namespace

bool HasBlockingWindow(const View& view) {
    return std::ranges::any_of(view.Windows,
                               [](const std::string& window) { return window != "MapEventBattlePassPanel"; });
}

bool ClaimPass(Driver& driver, const View& view) {
    if (!view.HasWindow("EventBattlePassUI"))
        return false;
    const auto open =
        std::ranges::find_if(view.Buttons, [](const SeenButton& each) { return each.Name == "Claim" && each.Enabled; });
    if (open == view.Buttons.end())
        return false;
    driver.Tap(open->Centre);
    driver.Wait(PauseSeconds);
    return true;
}

bool PlaySceneEvent(Driver& driver, const View& view) {
    if (view.Screen != "EventMergeGame" || HasBlockingWindow(view))
        return false;
    // A merged sticker waits to be stuck, or a reward to be claimed, when the panel's button wears a badge.
    for (const char* name : {"Stick it", "Pass"}) {
        if (const SeenButton* button = view.Button(name); button && IsBadged(view, *button)) {
            driver.Press(name);
            driver.Wait(2);
            return true;
        }
    }
    if (!view.Button("Event card"))
        return false;
    driver.Press("Event card");
    const View after = driver.See();
    if (after.Shows("No power"))
        driver.Away(RefillSeconds);
    driver.Wait(PauseSeconds);
    return true;
}

} // namespace drive::moves
