/*
 * Builds a row of numbered chapter items with a line stretched behind them from the first to the
 * last. SetupChapters rebuilds everything from the controller's current chapter, and
 * CompleteCurrentChapter later marks a single item in that row. _chapters mirrors the children of
 * _chapterParent, so the two are filled and emptied together.
 */
#include "game/stickerbook/sticking/ChapterProgress.h"

#include "game/board/cards/ChapterItem.h"
#include "game/board/levels/ChapterController.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/common/widgets/AutoLayoutStretch.h"

namespace game {

void ChapterProgress::Hide() {
    _chapterParent->DestroyChildren();
    _chapters.clear();
    Node().SetActive(false);
}

void ChapterProgress::SetupChapters(const ChapterController& chapters, std::span<const Sprite> icons) {
    // Clears the items of the level before, and leaves the bar hidden if this one has no chapters.
    Hide();
    if (!chapters.HasChapters())
        return;
    Node().SetActive(true);
    for (int chapter = 0; chapter < std::ssize(chapters.Chapters); ++chapter) {
        const ChapterItem& item = *_chapters.emplace_back(Ui(*_chapterParent).Place<ChapterItem>());
        // With current chapter 1 of three, item 0 is completed, item 1 is open, and only item 2
        // gets true here. Items past the last icon get an empty sprite.
        item.Show(chapter < std::ssize(icons) ? icons[chapter] : Sprite(), chapter + 1,
                  chapter > chapters.CurrentChapter());
        if (chapter < chapters.CurrentChapter())
            item.Complete();
    }
    // The row must be laid out before the next line reads where its first and last items stand.
    RebuildLayout(_chapterParent);
    _fillBg->StretchBetweenWorldPoints(_chapters.front()->Node().Position(), _chapters.back()->Node().Position());
}

void ChapterProgress::CompleteCurrentChapter(const ChapterController& chapters) const {
    // After Hide the list is empty, so the range check also covers a bar that is not shown.
    if (const int current = chapters.CurrentChapter(); current >= 0 && current < std::ssize(_chapters))
        _chapters[current]->Complete();
}

void LayOut(ChapterProgress& bar, Ui ui) {
    using namespace kit;
    const auto stretches = [](AutoLayoutStretch& line) { line.Target = RectOf(line); };
    ui.Become(
        Stack(
            Stack(Picture("ui/pill").Tint(Theme::Groove).Height(24).Set<AutoLayoutStretch>(stretches).Bind(bar._fillBg),
                  Row().Gap(110).Bind(bar._chapterParent))
                .Height(112)
                .Dock(Anchor::Top, {0, 200}))
            .Stretch()
            .Hidden()
            .Add<SafeArea>());
}

} // namespace game
