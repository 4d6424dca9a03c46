#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

class CoreContainer;
class FarmController;
class IconDragBehaviour;

/// Holds the farm's two tools.
class MetaDragHandler final : public Component {
public:
    void Init(CoreContainer& core, FarmController& farm);
    /// The can is there only while water is on; its frame also only without automatic watering.
    void EnableWateringCan(bool state);
    bool IsToolUsed() const;

    Ref<IconDragBehaviour> Hook;
    Ref<IconDragBehaviour> WateringCan;
    Ref<SceneNode> WateringCanHolder;

private:
    Ref<FarmController> _farm;
};

} // namespace game
