#pragma once

#include "game/common/UiForward.h"

namespace game {

class PlacedStickerUI;
class StickingPanelUI;
class TutorialFinger;

/// Teaches the first picture: first that it can be moved, then, whenever the player leaves it alone, how to stick.
/// A second hand points at the way back to the board whenever the panel offers it.
class StickerBookTutorial final : public Component {
public:
    /// Only the first call does anything.
    void StartTutorial(StickingPanelUI& panel);

    void Update() override;
    void OnDisable() override { StopTutorialAnimation(); }

private:
    friend void LayOut(StickerBookTutorial& tutorial, Ui ui);
    /// Which puts the second hand on the play button, to come and go with it.
    friend void LayOut(StickingPanelUI& panel, Ui ui, Ui popups);

    void WatchInput();
    Routine PlayTutorialAnimationCoroutine(Ref<PlacedStickerUI> sticker);
    void StopTutorialAnimation();

    Ref<TutorialFinger> _tutorialDragFinger;
    /// Taps on the play button for as long as the tutorial lasts.
    Ref<TutorialFinger> _tutorialButtonFinger;
    /// The first stage's hint.
    Ref<SceneNode> _tutorialDragAndMove;
    Ref<StickingPanelUI> _stickerUI;
    RoutineHandle _coroutine;
    /// Seconds since the player last let go.
    float _timerDrag = 0;
};

} // namespace game
