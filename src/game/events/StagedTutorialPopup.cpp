/*
 * Opens a window with its stages transparent and fades them in by turns; each fade is awaited, so
 * three stages at the default delay take about three seconds.
 */
#include "game/events/StagedTutorialPopup.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"

namespace game {

void StagedTutorialPopup::Init() {
    InitOverlayWindow();
}

void StagedTutorialPopup::Open(Action onOpen) {
    OverlayWindow::Open(onOpen);
    for (const Ref<CanvasGroup>& stage : Stages)
        stage->SetAlpha(0);
    StartRoutine(FadeIn());
}

Routine StagedTutorialPopup::FadeIn() {
    for (const Ref<CanvasGroup>& stage : Stages)
        co_await Tween::Fade(*stage, 1, ShowDelay);
}

} // namespace game
