/*
 * Leads from the farm back to the board, through the base class's curtain or, with the plain exit
 * button, directly. The main button also shows the energy count and jumps when it changes. Begin
 * has to succeed first, since it supplies the energy resource that the text reads.
 */
#include "game/farm/screen/BackToGameButton.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/GameState.h"

namespace game {

void BackToGameButton::Init(CoreContainer& core) {
    if (!Begin(core))
        return;
    const auto showEnergy = [this] { EnergyText->SetText(std::to_string(_energy->ActualCount())); };
    _energy->OnVisualCountChanged.Subscribe(*this, [this, showEnergy] {
        Jump();
        showEnergy();
    });
    // The subscription only reports later changes, so the present count is written here.
    showEnergy();
}

void BackToGameButton::OnEnable() {
    if (WobbleAnimation)
        WobbleAnimation->Stop();
}

void BackToGameButton::OnDisable() {
    if (Finger)
        Finger->Node().SetActive(false);
}

void BackToGameButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    Button->SetInteractable(interactable);
    // Turning interaction on does not bring the finger up; that waits for FingerSetActive.
    if (!interactable)
        ShowFinger(false);
}

void BackToGameButton::EnterOtherScreen() {
    _gameManager->EnterState<GameState>();
}

void ExitFarmButton::Init(CoreContainer& core) {
    _gameManager = core.GameManager;
    Button->OnClick.Subscribe(*this, [this] { _gameManager->EnterState<GameState>(); });
}

} // namespace game
