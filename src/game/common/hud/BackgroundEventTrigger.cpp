/*
 * Turns the touch state of each frame into press, release and click signals, remembering the press
 * between frames.
 */
#include "game/common/hud/BackgroundEventTrigger.h"

#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"

namespace game {

void BackgroundEventTrigger::Update() {
    const auto isBesideUi = [] { return !Pointers::IsOverUi(Input::Touches().front().Id); };
    if (WorldInput::PointerPressed()) {
        _isPointerPressed = true;
        PointerDown.Raise();
    } else if (Input::PointerReleased() && std::exchange(_isPointerPressed, false)) {
        // Needs a press seen here first, so a touch that began on the interface ends without a
        // signal.
        PointerUp.Raise();
        if (!Input::PointerCanceled() && isBesideUi())
            PointerClicked.Raise();
    }
}

} // namespace game
