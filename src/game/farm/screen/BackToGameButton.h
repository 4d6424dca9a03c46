#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class ClipPlayer;
class Label;
} // namespace engine

namespace game {

class CoreContainer;
class GameManager;
class ItemResource;
class TutorialFinger;

/// The farm screen's way back to the board, showing the energy that waits there.
class BackToGameButton final : public Component {
public:
    void Init(CoreContainer& core);
    void SetInteractable(bool interactable);
    void FingerSetActive(bool active);
    void OpenFarmIfNoEnergy();
    void OnEnable() override;
    void OnDisable() override;

    // Set by the scene.
    Ref<engine::Button> Button;
    Ref<Label> EnergyText;
    Ref<ClipPlayer> JumpAnimation;
    Ref<ClipPlayer> WobbleAnimation;
    Ref<TutorialFinger> Finger;
    Ref<SceneNode> RedCircle;

private:
    void BackToGame();

    Ref<GameManager> _gameManager;
    Ref<ItemResource> _energy;
    bool _interactable = false;
};

/// A plain way back to the board, without the curtain.
class ExitFarmButton final : public Component {
public:
    void Init(CoreContainer& core);

    Ref<engine::Button> Button;

private:
    Ref<GameManager> _gameManager;
};

} // namespace game
