/*
 * Turns a list of last sticker indices into the bounds, progress and completion of the current
 * chapter. The queries go through Position, which keeps the chapter within the list, while
 * NextChapter may move the stored number past it. The list and the level are held by reference and
 * must outlive the object.
 */
#include "game/board/levels/ChapterController.h"

#include "engine/base/Numeric.h"
#include "game/board/levels/LevelSceneParametres.h"

namespace game {

ChapterController::ChapterController(const std::vector<int>& chapters, int stickersCount, int currentChapter,
                                     const LevelSceneParametres& level)
    : Chapters(chapters), _stickersCount(stickersCount), _currentChapter(currentChapter), _level(level) {}

void ChapterController::NextChapter() {
    _currentChapter = SaturatingAdd(_currentChapter, 1);
}

int ChapterController::Position() const {
    return HasChapters() ? std::clamp(_currentChapter, 0, static_cast<int>(Chapters.size()) - 1) : 0;
}

int ChapterController::GetCurrentChapterFirstIndex() const {
    return Position() == 0 ? 0 : GetPreviousChapter() + 1;
}

int ChapterController::GetCurrentChapterLastIndex() const {
    return HasChapters() ? Chapters[Position()] : _stickersCount - 1;
}

int ChapterController::GetPreviousChapter() const {
    return Position() == 0 ? 0 : Chapters[Position() - 1];
}

float ChapterController::GetChapterProgress() const {
    return Chapters.size() > 1 ? static_cast<float>(Position()) / static_cast<float>(Chapters.size() - 1) : 0.0f;
}

// With chapters ending at 4 and 9, the second is complete once the level has 10 completed
// stickers.
bool ChapterController::ChapterIsComplete() const {
    return HasChapters() && GetCurrentChapterLastIndex() < _level.CompletedStickersCount();
}

} // namespace game
