#include "game/common/windows/OverlayWindow.h"

#include "engine/ui/Canvas.h"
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
    ComeForward();
    Node().SetActive(true);
    _popUpState = PopUpState::Opened;
    onOpen();
}

// The window that opens last lies over the windows open already, also over those of another canvas of its order, as
// the farm's are: one that opens by itself, as an offer does, would otherwise open beneath them. A window inside
// another, as the shop's packs are, keeps its place among its siblings.
void OverlayWindow::ComeForward() {
    SceneNode* parent = Node().Parent();
    Canvas* canvas = parent ? parent->Find<Canvas>() : nullptr;
    if (!canvas)
        return;
    Node().SetAsLastSibling();
    canvas->ComeForward();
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
