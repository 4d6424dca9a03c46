#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class ClipPlayer;
} // namespace engine

namespace game {

class CoreContainer;
class GameManager;
class ItemResource;
class TutorialFinger;

/// A button that goes between the farm and the board behind the loading curtain. Its finger shows only once the
/// button has been made interactable, which only the farm's welcome does.
class FarmSwitchButton : public Component {
public:
    void OpenFarmIfNoEnergy();

    // Set by the scene.
    Ref<engine::Button> Button;
    Ref<ClipPlayer> JumpAnimation;
    Ref<TutorialFinger> Finger;
    Ref<SceneNode> RedCircle;

protected:
    /// Hides the finger and the red circle, and the whole button while the farm is locked; false then.
    bool Begin(CoreContainer& core);
    void ShowFinger(bool shown);
    void Jump();
    /// Lowers the curtain and, behind it, enters the other screen.
    void Switch();
    virtual void EnterOtherScreen() = 0;

    Ref<GameManager> _gameManager;
    Ref<ItemResource> _energy;
    bool _interactable = false;
};

} // namespace game
