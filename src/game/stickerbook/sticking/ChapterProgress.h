#pragma once

#include <span>
#include <vector>

#include "engine/render/Sprite.h"

#include "game/common/UiForward.h"

namespace game {

class AutoLayoutStretch;
class ChapterController;
class ChapterItem;

/// The bar of a level's chapters. It shows only for a level that has some.
class ChapterProgress final : public Component {
public:
    /// With an icon for each chapter, as far as there are icons.
    void SetupChapters(const ChapterController& chapters, std::span<const Sprite> icons);
    void CompleteCurrentChapter(const ChapterController& chapters) const;
    void Hide();

private:
    friend void LayOut(ChapterProgress& bar, Ui ui);

    Ref<AutoLayoutStretch> _fillBg;
    Ref<SceneNode> _chapterParent;
    std::vector<Ref<ChapterItem>> _chapters;
};

} // namespace game
