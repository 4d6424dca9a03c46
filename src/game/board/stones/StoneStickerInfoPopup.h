#pragma once

#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"

namespace game {

class StoneItemManager;

/// Explains stones, with each new one until it has been answered.
class StoneStickerInfoPopup final : public OverlayWindow {
public:
    void Init(CoreContainer& core);

private:
    friend void LayOut(StoneStickerInfoPopup& popup, Ui ui);

    void ClickedButton();

    Ref<Button> _buttonNext;
    Ref<StoneItemManager> _stoneItemManager;
};

} // namespace game
