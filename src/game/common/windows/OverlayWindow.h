#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Signal.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace engine {
class Button;
}

namespace game {

enum class PopUpState { Closed, Opening, Opened, Closing };

constexpr bool OpenedOrOpening(PopUpState state) {
    return state == PopUpState::Opening || state == PopUpState::Opened;
}

/// The base of every popup, panel and full-screen window. It shows and hides at once; a window that animates its
/// hiding, or must not be closed for a while, sets the state to Closing itself.
class OverlayWindow : public Component {
public:
    game::PopUpState GetPopUpState() const { return _popUpState; }
    void SetPopUpState(game::PopUpState state) { _popUpState = state; }

    /// A call that finds the window already on its way there is ignored, and its callback never runs.
    virtual void Open(Action onOpen = {});
    virtual void Close(Action onClose = {});
    /// Hides it with no signal.
    virtual void ForceClose();

    /// A window is shown only by opening it, so that one whose Init never comes cannot cover the game.
    void OnCreate() override;

    void ForceEditorOpen() { Open(); }
    void ForceEditorClose() { Close(); }

    /// Raised before the window shows or hides, while its state is still the old one.
    Signal<> Opening;
    Signal<> Closing;
    /// Set by every opening; offers clear it once they have reported it.
    bool OpenedByPlayer = false;
    /// For the layout to fill.
    std::vector<Ref<Button>> CloseButtons;

protected:
    /// Every window's Init calls this: it binds the close buttons, makes all that the window shows take the touches
    /// that land on it, and starts the window hidden.
    void InitOverlayWindow();

private:
    void ComeForward();

    game::PopUpState _popUpState = PopUpState::Closed;
};

} // namespace game
