#pragma once

#include <vector>

#include "engine/async/Routine.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"

namespace game {

/// Explains an event once, fading its steps in one after another.
class StagedTutorialPopup : public OverlayWindow {
public:
    void Init();
    void Open(Action onOpen = {}) override;

    /// The steps, in the order in which they appear; the layout fills them.
    std::vector<Ref<CanvasGroup>> Stages;
    /// Seconds that each step takes to appear.
    float ShowDelay = 1;

private:
    Routine FadeIn();
};

class DeliveryTutorialPopup final : public StagedTutorialPopup {};
class SceneEventTutorialPopup final : public StagedTutorialPopup {};

void LayOut(DeliveryTutorialPopup& popup, Ui ui);
void LayOut(SceneEventTutorialPopup& popup, Ui ui);

} // namespace game
