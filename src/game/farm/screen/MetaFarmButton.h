#pragma once

#include "game/farm/screen/FarmSwitchButton.h"

namespace engine {
class Label;
} // namespace engine

namespace game {

class FarmController;

/// The main screen's way into the farm, which tells what the farm needs: a first look, water, or a harvest.
class MetaFarmButton final : public FarmSwitchButton {
public:
    void Init(CoreContainer& core);
    void Show();
    void Hide();
    /// Moves a shown button into a window that points the player to it, over all that the window shows, or back with
    /// null. It lies where that window lies, so that a window opened later covers both.
    void SetParent(Ref<SceneNode> window);
    void SetInteractable(bool interactable);
    void UpdateResourceCount();

    // Set by the scene.
    Ref<SceneNode> GetEnergyMessage;
    Ref<Label> StateText;
    /// The tag that StateText lies on.
    Ref<SceneNode> StatePanel;
    Ref<SceneNode> WaterPanel;
    Ref<Label> WaterText;
    Ref<SceneNode> ResourcePanel;
    Ref<Label> ResourceText;

private:
    void EnterOtherScreen() override;
    void ShowEnergyMessage();
    void ShowWater();
    void SetState();

    Ref<FarmController> _farm;
    Ref<ItemResource> _water;
    Ref<SceneNode> _ownParent;
};

} // namespace game
