#pragma once

#include "game/common/UiForward.h"

namespace game {

/// One icon of a level card: the level's own, or a chapter's.
class LevelCardImage final : public Component {
public:
    /// An active one keeps its chapter a secret: a silhouette with a question mark.
    void SetActiveChapterVisual(bool active) const;

    Ref<engine::Image> Image;
    Ref<SceneNode> CompleteImage;
    Ref<Label> Text;
    Ref<SceneNode> QuestionMarkImage;
};

void LayOut(LevelCardImage& icon, Ui ui);

} // namespace game
