/*
 * Explains stones and, when its button is pressed, has StoneItemManager note in the save that this
 * was seen. Init takes that manager from GameManager, which must have it by then.
 */
#include "game/board/stones/StoneStickerInfoPopup.h"

#include "game/board/stones/StoneItemManager.h"
#include "game/common/kit/Kit.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

void StoneStickerInfoPopup::Init(CoreContainer& core) {
    InitOverlayWindow();
    _stoneItemManager = core.GameManager->StoneItemManager;
    _buttonNext->OnClick.Subscribe(*this, &StoneStickerInfoPopup::ClickedButton);
}

void StoneStickerInfoPopup::ClickedButton() {
    // The flag is what stops further offers; closing without this handler leaves it unset.
    _stoneItemManager->InfoShowed();
    Close();
}

void LayOut(StoneStickerInfoPopup& popup, Ui ui) {
    using namespace kit;
    ui.Dialog("Stones", popup.CloseButtons,
              Column(Showcase("board/stone"),
                     Body("A sticker is trapped inside! Merge next to a stone to chip it away."),
                     PlainButton(popup._buttonNext, "Got it")));
}

} // namespace game
