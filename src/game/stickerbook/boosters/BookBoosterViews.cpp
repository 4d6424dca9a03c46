/*
 * Fills the booster button and popups with the values they are given and hands clicks and closings
 * back through handlers, so that counts, prices and grants are decided by the caller.
 */
#include "game/stickerbook/boosters/BookBoosterViews.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace game {

const char* BoosterName(BookBoosterId id) {
    return id == BookBoosterId::Hint ? "Hint" : id == BookBoosterId::MagicSticking ? "Magic Sticking" : "";
}

void BookBoosterButtonView::Init(Action clickHandler) {
    _button->OnClick.Subscribe(*this, clickHandler);
}

void BookBoosterButtonView::SetCount(int count) const {
    _countText->SetText(std::to_string(count));
    // At zero or below the plus replaces the number, as a click then offers a purchase.
    _plusPanel->SetActive(count <= 0);
    _countPanel->SetActive(count > 0);
}

void BookBoosterInfoPopup::Init(int startAmount, Action closeHandler) {
    _closeHandler = closeHandler;
    _amountText->SetText(fmt::format("x{0}", startAmount));
    InitOverlayWindow();
}

void BookBoosterInfoPopup::Close(Action onClose) {
    // The close handler grants the start amount, so a popup that is not open or opening must not
    // report again.
    if (!OpenedOrOpening(GetPopUpState()))
        return;
    OverlayWindow::Close(onClose);
    _closeHandler();
}

void BookBoosterPopupView::Init(Action confirmHandler, Action closeHandler) {
    InitOverlayWindow();
    _actionButton->OnClick.Subscribe(*this, confirmHandler);
    Closing.Subscribe(*this, closeHandler);
}

void BookBoosterPopupView::ShowPurchase(int buyHardPrice, int buyAmount) {
    _priceText->SetText(std::to_string(buyHardPrice));
    // An amount of 3 for the hint reads "+3 Hint".
    _amountText->SetText(fmt::format("+{0} ", buyAmount) + BoosterName(BoosterId));
    Open();
}

Vec2 BookBoosterPopupView::GetRewardSpawnScreenPosition() const {
    return ScreenPointOf(_actionButton);
}

} // namespace game
