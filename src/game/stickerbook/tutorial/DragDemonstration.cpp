/*
 * Moves a tutorial finger over the screen to act out one drag from a tile to its slot, as a
 * routine spread over frames.
 */
#include "game/stickerbook/tutorial/DragDemonstration.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/picture/StickerPicture.h"
#include "game/stickerbook/sticking/PlacedStickerUI.h"

namespace game {

void ShowFingerAt(TutorialFinger& finger, Vec2 screenPoint) {
    // Screen points count from a corner but the node from the middle: on a screen 1000 wide, x = 0
    // becomes -500.
    finger.Node().SetLocalPosition(screenPoint - Screen::Size() / 2.0f).SetActive(true);
}

Routine DemonstrateDrag(Ref<TutorialFinger> finger, Ref<PlacedStickerUI> tile, Ref<StickerBookContainerBase> book,
                        bool press) {
    const Ref<StickerPicture> slot = tile->CurrentStickerPicture();
    // Asked again on each step, so the drag breaks off once the slot is gone, filled or being
    // filled.
    const auto isWanted = [&slot] { return slot && !slot->IsCompleted && !slot->IsStickingAnimation; };
    const Vec2 start = ScreenPointOf(tile);
    const Vec2 end = book->WorldToScreen(slot->Node().Position());
    ShowFingerAt(*finger, start);
    if (press) {
        finger->Play(TutorialFinger::TutorialFingerOneClick);
        co_await Seconds(0.35f);
    }
    finger->Play(TutorialFinger::TutorialFingerDrag);
    // `share` adds up seconds, so the drag takes about one second at any frame rate.
    for (float share = 0; share <= 1 && isWanted(); share += Time::Delta()) {
        ShowFingerAt(*finger, Lerp(start, end, share));
        co_await NextFrame();
    }
    if (isWanted()) {
        co_await Seconds(0.05f);
        finger->Play(TutorialFinger::TutorialFingerOneUp);
        co_await Seconds(0.3f);
    }
    finger->Node().SetActive(false);
}

} // namespace game
