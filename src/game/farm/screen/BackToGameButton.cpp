#include "game/farm/screen/BackToGameButton.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/GameState.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"

namespace game {

void BackToGameButton::Init(CoreContainer& core) {
    _gameManager = core.GameManager;
    Finger->Node().SetActive(false);
    RedCircle->SetActive(false);
    if (!_gameManager->MetaManager->FarmController->IsFarmUnlocked) {
        Node().SetActive(false);
        return;
    }
    Node().SetActive(true);
    Button->OnClick.Subscribe(*this, &BackToGameButton::BackToGame);
    _energy = (*_gameManager->ItemResourceManager)[ItemResourceType::Energy];
    _energy->OnVisualCountChanged.Subscribe(*this, [this] {
        if (JumpAnimation && Node().IsActiveInHierarchy())
            JumpAnimation->Play();
        EnergyText->SetText(std::to_string(_energy->ActualCount()));
    });
    EnergyText->SetText(std::to_string(_energy->ActualCount()));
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
    if (!interactable)
        Finger->Node().SetActive(false);
}

void BackToGameButton::FingerSetActive(bool active) {
    Finger->Node().SetActive(_interactable && active);
    if (_interactable && active)
        Finger->Play(TutorialFinger::TutorFingerClick);
}

void BackToGameButton::BackToGame() {
    if (!Node().IsActiveInHierarchy())
        return;
    _gameManager->UIHolder->LoadingController->StartLoading({*this, [this] { _gameManager->EnterState<GameState>(); }});
}

void BackToGameButton::OpenFarmIfNoEnergy() {
    if (_energy && _energy->VisualCount() <= 0)
        BackToGame();
}

void ExitFarmButton::Init(CoreContainer& core) {
    _gameManager = core.GameManager;
    Button->OnClick.Subscribe(*this, [this] { _gameManager->EnterState<GameState>(); });
}

} // namespace game
