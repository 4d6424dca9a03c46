#include "game/devtools/DevWindowController.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreProperties.h"
#include "game/devtools/CheatsPanel.h"

namespace game {

void DevWindowController::Init(CoreContainer& core) {
    _devCheatsProperties = &core.Save().DevCheatsProperties;
    _developerWindow->Init(core);
    OpenDevWindow(_devCheatsProperties->IsDevModeEnabled);
}

bool DevWindowController::IsOpen() const {
    return _devCheatsProperties && _devCheatsProperties->IsDevModeEnabled;
}

void DevWindowController::OpenDevWindow(bool isOpen) {
    _devCheatsProperties->IsDevModeEnabled = isOpen;
    _developerWindow->Node().SetActive(isOpen);
    devModeOpenCounter = 0;
    OnOpenChanged.Raise(isOpen);
}

void DevWindowController::TryOpenDevWindow() {
    const double now = Time::Now();
    if (IsOpen()) {
        if (now - devModeOpenTime >= CloseGuardSeconds)
            OpenDevWindow(false);
        return;
    }
    // A slow tap neither counts nor starts the run again, so quick bursts add up.
    if (now - devModeOpenTime < QuickTapSeconds)
        ++devModeOpenCounter;
    devModeOpenTime = now;
    if (devModeOpenCounter >= TapsToOpen)
        OpenDevWindow(true);
}

void DevWindowController::Update() {
    if (!_devCheatsProperties)
        return;
    if (Input::PointerPressed() && _openDevWindowButton->ScreenRect().Contains(Input::PointerPosition()) &&
        !Pointers::UiAt(Input::PointerPosition()))
        TryOpenDevWindow();
    if (Input::KeyDown("D") && !InputField::AnyFocused())
        OpenDevWindow(!IsOpen());
}

} // namespace game
