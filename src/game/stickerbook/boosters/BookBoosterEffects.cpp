/*
 * Carries out the book boosters' effects. The hint repeats a finger drag from the first waiting
 * tile towards its slot, while the other merges at once and then lets a fixed time pass. Both rely
 * on Init and on CanUse having found a waiting sticker.
 */
#include "game/stickerbook/boosters/BookBoosterEffects.h"

#include "engine/ui/Canvas.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/picture/StickerPicture.h"
#include "game/stickerbook/sticking/StickingPanelUI.h"
#include "game/stickerbook/tutorial/DragDemonstration.h"

namespace game {

void BookBoosterEffectHandler::Init(StickingPanelUI& panel) {
    _panel = panel;
}
bool BookBoosterEffectHandler::CanUse() const {
    return _panel && _panel->FirstWaiting();
}

Routine StickerBookHint::Use() {
    const Ref<PlacedStickerUI> tile = _panel->FirstWaiting();
    const Ref<StickerPicture> slot = tile->CurrentStickerPicture();
    ShowFingerAt(*DragFinger, ScreenPointOf(tile));
    slot->SetHintVisual(true);
    co_await Seconds(0.3f);
    // Either reference may have gone while a demonstration ran, so both are tested before each
    // repeat, and the slot again afterwards.
    while (tile && slot && !slot->IsCompleted && !slot->IsStickingAnimation)
        co_await DemonstrateDrag(DragFinger, tile, _panel->Book(), false);
    StopUse();
    if (slot)
        slot->SetHintVisual(false);
}

void StickerBookHint::StopUse() {
    DragFinger->Node().SetActive(false);
}

Routine StickerBookMagicSticking::Use() {
    _panel->Book().DebugMergeStickers();
    co_await Seconds(AutoStickDuration);
}

} // namespace game
