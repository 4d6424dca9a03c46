#pragma once

#include "game/farm/screen/FarmSwitchButton.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

/// The farm screen's way back to the board, showing the energy that waits there.
class BackToGameButton final : public FarmSwitchButton {
public:
    void Init(CoreContainer& core);
    void SetInteractable(bool interactable);
    void FingerSetActive(bool active) { ShowFinger(active); }
    void OnEnable() override;
    void OnDisable() override;

    // Set by the scene.
    Ref<Label> EnergyText;
    Ref<ClipPlayer> WobbleAnimation;

private:
    void EnterOtherScreen() override;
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
