#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"

namespace game {

/// Welcomes the player to the farm once it opens, revealing its parts one after another.
class FarmTutorialPopup final : public OverlayWindow {
public:
    static constexpr float ShowDelay = 1;

    void Init();
    void Open(Action onOpen = {}) override;

private:
    friend void LayOut(FarmTutorialPopup& popup, Ui ui);
    Routine ShowStages();

    std::vector<Ref<CanvasGroup>> _stages;
};

/// Dims the main screen but for a hole over the farm button, the first time there is a farm to visit.
class FirstFarmClickTutorialController final : public OverlayWindow {
public:
    void Init(CoreContainer& core);
    /// A screen point.
    void ShowMask(Vec3 position);

private:
    friend void LayOut(FirstFarmClickTutorialController& controller, Ui ui);

    Ref<SceneNode> _maskTransform;
};

} // namespace game
