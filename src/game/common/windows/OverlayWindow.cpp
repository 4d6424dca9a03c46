#include "game/common/windows/OverlayWindow.h"

#include "engine/ui/Control.h"
#include "game/common/kit/Element.h"

namespace game {

void OverlayWindow::InitOverlayWindow() {
    // What a window shows is in front of all that it covers, so no touch on it reaches what lies behind.
    kit::CatchTouches(Node());
    for (const Ref<Button>& button : CloseButtons)
        button->OnClick.Subscribe(*this, [this] { Close(); });
    ForceClose();
}

void OverlayWindow::OnCreate() {
    if (_popUpState == PopUpState::Closed)
        Node().SetActive(false);
}

void OverlayWindow::Open(Action onOpen) {
    if (OpenedOrOpening(_popUpState))
        return;
    OpenedByPlayer = true;
    Opening.Raise();
    Node().SetActive(true);
    _popUpState = PopUpState::Opened;
    onOpen();
}

void OverlayWindow::Close(Action onClose) {
    if (!OpenedOrOpening(_popUpState))
        return;
    Closing.Raise();
    Node().SetActive(false);
    _popUpState = PopUpState::Closed;
    onClose();
}

void OverlayWindow::ForceClose() {
    _popUpState = PopUpState::Closed;
    Node().SetActive(false);
}

} // namespace game
