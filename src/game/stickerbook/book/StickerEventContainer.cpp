/*
 * Opens an event's book with a timed reveal. The map starts to unroll over the white picture's
 * sprite while a routine waits for it, then drives the picture's sticker animation and ends by
 * fading the map. Stickers that the base class counts are also passed on to the event manager.
 */
#include "engine/base/Time.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/GameManager.h"
#include "game/events/GameEventManager.h"
#include "game/stickerbook/book/MapRollController.h"
#include "game/stickerbook/book/StickerBookContainer.h"
#include "game/stickerbook/picture/StickerBookPicture.h"

namespace game {

void StickerEventContainer::OpenStickerBook(BookStateType state, Ref<LevelSceneParametres> levelSceneParametres) {
    StickerBookContainerBase::OpenStickerBook(state, levelSceneParametres);
    GetStickerBookPicture().PreEventState();
    // Ends a sweep left from an earlier opening, so that only the new one drives the picture.
    _sweep.Stop();
    _sweep = StartRoutine(Sweep());

    const Level& level = *CurrentLevel().Level;
    if (!level.WhitePictureSprite)
        Logger::Error("Missing WhitePictureSprite for event level '" + level.LevelName + "'");
    _mapRollController->Unroll(level.WhitePictureSprite);
}

Routine StickerEventContainer::Sweep() {
    co_await Seconds(MapRollController::UnrollSeconds);
    for (float progress = 0; progress < 1;) {
        // The delta is added before the call, so the last value may pass 1: from 0.99, a delta of
        // 0.02 gives about 1.01.
        GetStickerBookPicture().ShowStickersEventAnimation(progress += Time::Delta());
        co_await NextFrame();
    }
    GetStickerBookPicture().ShowEventAnimation();
    _mapRollController->FadeAway();
}

bool StickerEventContainer::StickerPlaced(int stickerIndex) {
    const bool counted = StickerBookContainerBase::StickerPlaced(stickerIndex);
    if (counted)
        Game().GameEventManager->OnStickSticker({.StickerType = StickerType::Regular,
                                                 .Id = CurrentLevel().Id(),
                                                 .StickerIndex = stickerIndex,
                                                 .ParentEvent = CurrentLevel().Level->ParentEvent});
    return counted;
}

} // namespace game
