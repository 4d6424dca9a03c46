#pragma once

#include "game/board/popups/ItemPopup.h"

namespace game {

class ClickablePickable;
class FieldObject;
class Sticker;

/// Tells what a resource sticker is worth, and collects it.
class StickerResourcePopup final : public ItemPopup {
public:
    void Init(CoreContainer& core, StickerSelectorController& selectorController);
    /// Does nothing for an object that is no resource sticker.
    void SetupCollectibleInfo(FieldObject& fieldObject);

    Signal<Sticker&> OnStickerSelected;

private:
    void Describe(const ClickablePickable& sticker) const;
    void FreeCollect();

    Ref<ClickablePickable> _item;
    int _score = 0;
};

} // namespace game
