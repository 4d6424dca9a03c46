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
class FarmController;
class GameManager;
class ItemResource;
class TutorialFinger;

/// The main screen's way into the farm, which tells what the farm needs: a first look, water, or a harvest.
class MetaFarmButton final : public Component {
public:
    void Init(CoreContainer& core);
    void Show();
    void Hide();
    /// Moves a shown button into an energy window, or back.
    void SetParent(bool isEnergy);
    void SetInteractable(bool interactable);
    void OpenFarmIfNoEnergy();
    void UpdateResourceCount();

    // Set by the scene.
    Ref<engine::Button> Button;
    Ref<ClipPlayer> JumpAnimation;
    Ref<SceneNode> GetEnergyMessage;
    Ref<Label> StateText;
    Ref<SceneNode> EnergyTransformParent;
    Ref<TutorialFinger> Finger;
    Ref<SceneNode> RedCircle;
    Ref<SceneNode> WaterPanel;
    Ref<Label> WaterText;
    Ref<SceneNode> ResourcePanel;
    Ref<Label> ResourceText;

private:
    void OpenFarm();
    void ShowEnergyMessage();
    void ShowWater();
    void SetState();
    void ShowFinger(bool shown);
    void Jump();

    Ref<CoreContainer> _core;
    Ref<GameManager> _gameManager;
    Ref<FarmController> _farm;
    Ref<ItemResource> _energy;
    Ref<ItemResource> _water;
    Ref<SceneNode> _ownParent;
    bool _interactable = false;
};

} // namespace game
