#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class WorldText;
}

namespace game {

class PlantTimerPanel;

/// The panel that floats over a plant: its growth bar, the water that it needs, and short notes of water taken.
class UIField final : public Component {
public:
    void Init();
    void ShowWaterNotification(bool state, int waterCount);
    void SpendWater(int toSpend);

    // Set by the scene.
    Ref<game::PlantTimerPanel> PlantTimerPanel;
    Ref<WorldText> WaterCountText;
    Ref<SceneNode> WaterNotification;
    /// Used in turn; each rises and fades.
    std::vector<Ref<WorldText>> PopupTexts;

private:
    void ShowText(std::string text);

    int _popupIndex = 0;
};

} // namespace game
