/*
 * Runs a two-stage lesson from `Update`, once `StartTutorial` has supplied the panel. While the
 * look-around hint is up nothing else plays; after that, each idle spell brings a drag
 * demonstration for the first waiting tile.
 */
#include "game/stickerbook/tutorial/StickerBookTutorial.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/ClipPlayer.h"
#include "game/common/kit/Kit.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/sticking/StickingPanelUI.h"
#include "game/stickerbook/tutorial/DragDemonstration.h"

namespace game {
namespace {

constexpr float IdleSeconds = 1.5f;

} // namespace

void StickerBookTutorial::StartTutorial(StickingPanelUI& panel) {
    // The former value tells whether the tutorial had already started.
    if (std::exchange(_stickerUI, panel))
        return;
    _tutorialDragAndMove->SetActive(panel.Book().CountPlacedStickers() == 0);
    // The finger is a child of the play button, so it stays unseen until the button appears.
    _tutorialButtonFinger->Node().SetActive(true);
}

void StickerBookTutorial::Update() {
    if (!_stickerUI)
        return;
    WatchInput();
    // The timer is not reset when a demonstration ends, so the next one follows until the player
    // touches the screen.
    if (_tutorialDragAndMove->IsActiveSelf() || _timerDrag < IdleSeconds || _coroutine.IsRunning())
        return;
    if (const auto tile = _stickerUI->FirstWaiting(); tile && !tile->IsSelected())
        _coroutine = StartRoutine(PlayTutorialAnimationCoroutine(tile));
}

void StickerBookTutorial::WatchInput() {
    const bool hinting = _tutorialDragAndMove->IsActiveSelf();
    // A player who has already stuck one needs no more of the first stage.
    if (hinting &&
        ((Input::PointerHeld() && _timerDrag >= IdleSeconds) || _stickerUI->Book().CountPlacedStickers() > 0)) {
        _tutorialDragAndMove->SetActive(false);
        _timerDrag = 0;
    } else if (!hinting && (Input::PointerHeld() || Input::PointerReleased())) {
        StopTutorialAnimation();
    }
    _timerDrag += Time::Delta();
}

Routine StickerBookTutorial::PlayTutorialAnimationCoroutine(Ref<PlacedStickerUI> sticker) {
    ShowFingerAt(*_tutorialDragFinger, ScreenPointOf(sticker));
    co_await Seconds(0.3f);
    // The tile may have gone during the wait.
    if (sticker)
        co_await DemonstrateDrag(_tutorialDragFinger, sticker, _stickerUI->Book(), true);
    _tutorialDragFinger->Node().SetActive(false);
}

// A stopped routine never reaches its own last line, so the finger is hidden here.
void StickerBookTutorial::StopTutorialAnimation() {
    _coroutine.Stop();
    _timerDrag = 0;
    _tutorialDragFinger->Node().SetActive(false);
}

void LayOut(StickerBookTutorial& tutorial, Ui ui) {
    using namespace kit;
    Ref<SceneNode> hand;
    Ref<ClipPlayer> sway;
    ui.Become(Stack(Stack(Notice("Drag to look around").At(Anchor::Center, {0, 620}), Hand(false).Bind(hand))
                        .At(Anchor::Center, {0, 40})
                        .Hidden()
                        .Add<ClipPlayer>(sway)
                        .Bind(tutorial._tutorialDragAndMove),
                    Part<TutorialFinger>(tutorial._tutorialDragFinger).Hidden())
                  .Stretch());
    // Activating the hint is enough to start the sway.
    sway->PlayOnEnable = true;
    sway->Add("Sway", 2).Looping().MoveX(hand, {{0, -160}, {1, 160}, {2, -160}});
}

} // namespace game
