#pragma once

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "game/common/UiForward.h"

namespace game {

class CollectionController;
class ItemResource;
class TutorialFinger;
namespace kit {
class Attention;
}

/// The album button of the HUD: the merges toward the next free pack, a badge of stickers waiting for their page, and
/// a tap that opens a pack or the album.
class CollectionButtonView final : public Component {
public:
    void Init(CoreContainer& core);
    void UpdateMerges();
    void Click();
    void CollectionCompleteView();

    Ref<engine::Button> Button;

private:
    friend void LayOut(CollectionButtonView& view, Ui ui);

    void Badge();
    void Ready(bool ready);

    Ref<Slider> _progress;
    Ref<Label> _text;
    Ref<SceneNode> _allert;
    Ref<Label> _newStickersCount;
    Ref<kit::Attention> _animation;
    Ref<TutorialFinger> _tutorialFinger;
    Ref<Image> _fill;
    Sprite _defaultFill;
    Sprite _completedFill;

    Ref<CollectionController> _collectionController;
    Ref<ItemResource> _goldPacks;
};

void LayOut(CollectionButtonView& view, Ui ui);

} // namespace game
