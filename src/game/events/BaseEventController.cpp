/*
 * Supplies what the event kinds share: the default choice of level, the progress text and the test
 * for a running event.
 */
#include "game/events/BaseEventController.h"

#include "game/board/levels/ChapterController.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/core/config/EventsSetup.h"
#include "game/core/save/EventsProperties.h"

namespace game {

LevelCyclicId BaseEventController::LevelToPlay(const CoreProperties&, const EventConfig& eventConfig,
                                               const EventProperty& eventProperty) const {
    // The iteration is part of the id, so a later run of the same linked level gets an id of its
    // own.
    return {eventConfig.LinkedLevel(), eventProperty.Iteration};
}

std::string BaseEventController::StickItText(int completed, int first, int last) {
    // Both bounds are zero-based and inclusive, while `completed` counts from the level's start.
    // For stickers 5 to 9, 7 completed reads "2/5" and 10 reads "StickIt!".
    return completed == last + 1 ? "StickIt!" : fmt::format("{}/{}", completed - first, last - first + 1);
}

std::string BaseEventController::ChapterProgressText(const LevelSceneParametres& level) {
    const ChapterController& chapters = level.EventChapterController();
    const int completed = level.CompletedStickersCount();
    if (!chapters.HasChapters())
        return StickItText(completed, 0, level.UniqueStickersOnLevelCount - 1);
    return StickItText(completed, chapters.GetCurrentChapterFirstIndex(), chapters.GetCurrentChapterLastIndex());
}

bool BaseEventController::InProgress() const {
    return _initialized && CurrentActivity && CurrentActivity->GetCurrentState() == WaitActivityWrapState::InProgress;
}

} // namespace game
