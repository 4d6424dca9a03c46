#pragma once

#include "game/common/UiForward.h"

namespace game {

class PlacedStickerUI;
class StickingPanelUI;
class TutorialFinger;

/// Teaches the first picture: first that it can be moved, then, whenever the player leaves it alone, how to stick.
class StickerBookTutorial final : public Component {
public:
    /// Only the first call does anything.
    void StartTutorial(StickingPanelUI& panel);

    void Update() override;
    void OnDisable() override { StopTutorialAnimation(); }

private:
    friend void LayOut(StickerBookTutorial& tutorial, Ui ui);

    void WatchInput();
    Routine PlayTutorialAnimationCoroutine(Ref<PlacedStickerUI> sticker);
    void StopTutorialAnimation();

    Ref<TutorialFinger> _tutorialDragFinger;
    /// The first stage's hint, with a hand of its own.
    Ref<SceneNode> _tutorialDragAndMove;
    Ref<StickingPanelUI> _stickerUI;
    RoutineHandle _coroutine;
    /// Seconds since the player last let go.
    float _timerDrag = 0;
};

} // namespace game
