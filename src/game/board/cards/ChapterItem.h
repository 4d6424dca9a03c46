#pragma once

#include "game/common/UiForward.h"

namespace game {

/// One marker of the sticker book's chapter bar.
class ChapterItem final : public Component {
public:
    void Complete() const;

private:
    friend void LayOut(ChapterItem& item, Ui ui);

    Ref<Image> _image;
    Ref<SceneNode> _completedCheck;
};

} // namespace game
