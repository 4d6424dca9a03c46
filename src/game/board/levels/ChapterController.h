#pragma once

#include <vector>

namespace game {

class LevelSceneParametres;

/// The chapters of one level. A level without any counts as one chapter that never completes.
class ChapterController {
public:
    ChapterController(const std::vector<int>& chapters, int stickersCount, int currentChapter,
                      const LevelSceneParametres& level);

    bool HasChapters() const { return !Chapters.empty(); }
    /// It passes the last chapter when that is done; the queries below then stay with the last.
    int CurrentChapter() const { return _currentChapter; }
    void NextChapter();

    int GetCurrentChapterFirstIndex() const;
    int GetCurrentChapterLastIndex() const;
    /// The last index of the chapter before; 0 in the first.
    int GetPreviousChapter() const;
    /// 0 in the first chapter and 1 in the last.
    float GetChapterProgress() const;
    bool ChapterIsComplete() const;

    /// The last sticker index of each.
    const std::vector<int>& Chapters;

private:
    int Position() const;

    int _stickersCount;
    int _currentChapter;
    const LevelSceneParametres& _level;
};

} // namespace game
