/*
 * Drives two overlay windows: a welcome whose stages fade in one after another, and a mask placed
 * at a given point.
 */
#include "game/farm/tutorial/FarmTutorialPopup.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"

namespace game {

void FarmTutorialPopup::Init() {
    InitOverlayWindow();
}

void FarmTutorialPopup::Open(Action onOpen) {
    // Cleared before the window opens, so stages left visible by an earlier opening don't show at
    // first.
    for (const Ref<CanvasGroup>& stage : _stages)
        stage->SetAlpha(0);
    OverlayWindow::Open(onOpen);
    StartRoutine(ShowStages());
}

Routine FarmTutorialPopup::ShowStages() {
    for (const Ref<CanvasGroup>& stage : _stages)
        co_await Tween::Fade(*stage, 1, ShowDelay);
}

void FirstFarmClickTutorialController::Init(CoreContainer&) {
    InitOverlayWindow();
}

void FirstFarmClickTutorialController::ShowMask(Vec3 position) {
    Open();
    _maskTransform->SetPosition(position);
}

} // namespace game
