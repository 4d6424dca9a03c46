#pragma once

#include "engine/render/Sprite.h"
#include "game/common/UiForward.h"

namespace game {

class LevelCardImage;

/// One marker of the sticker book's chapter bar: the chapter's icon on a disc, which turns green once it is done.
class ChapterItem final : public Component {
public:
    /// A chapter still to come keeps its icon a secret. Without an icon the disc stands alone.
    void Show(const Sprite& icon, int number, bool upcoming) const;
    void Complete() const;

private:
    friend void LayOut(ChapterItem& item, Ui ui);

    Ref<Image> _image;
    Ref<LevelCardImage> _icon;
    Ref<SceneNode> _completedCheck;
};

} // namespace game
