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
class IconDragBehaviour;
class ItemResource;

/// The water counter beside the can, with the countdown of the next unit. The small one stands in for the can while
/// plants water themselves.
class WateringCanController final : public Component {
public:
    void Init(CoreContainer& core, FarmController& farm);
    void UpdateCount(int count);
    void LateUpdate() override;

    // Set by the scene.
    bool IsSmallButton = false;
    Ref<IconDragBehaviour> WateringCan;
    Ref<Button> ClickButton;
    Ref<SceneNode> TimePanel;
    Ref<Label> WaterTimeText;
    Ref<SceneNode> WaterMessage;
    Ref<Label> WateringCanCountText;
    /// Played at every redraw of the count.
    Ref<ClipPlayer> CountJumpAnimation;
    /// What is shown while this one is the farm's.
    Ref<SceneNode> View;

private:
    void Clicked();
    void Redraw();
    int Capacity() const;
    bool Recovers() const;

    Ref<CoreContainer> _core;
    Ref<FarmController> _farm;
    Ref<ItemResource> _waterResource;
    int _shownSeconds = -1;
};

} // namespace game
