/*
 * Lays out the sheet that the popups of board items share: the icon with its count beside the
 * description and the timer, above the slot for the buttons, all pinned below the header.
 */
#include "game/board/popups/ItemPopup.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"

namespace game {

using namespace kit;

void LayOut(ItemPopup& popup, Ui ui) {
    // High and shallow, so that the pile stays in view and in reach.
    constexpr float BelowHeader = 270;
    constexpr float TextWidth = 470;
    Element icon = Stack(Icon(popup._iconImage, 180),
                         Heading(popup._count, Theme::ButtonText).Size(180, 64).At(Anchor::Bottom, {0, 16}))
                       .Size(180);
    // The clock and the time are bound together as _timerView, so one switch shows or hides both.
    Element words =
        Column(Body(popup._descriptionText, 40), Amount("icons/clock", popup._timerText).Bind(popup._timerView))
            .Width(TextWidth)
            .Gap(0);
    Element body = Column(Well().FillWidth().With(Row(icon, words)), Part(Slot(popup._popupButtonsGroup)));
    ui.Become(Stack(Window(popup._nameText, popup.CloseButtons, body).Pin(Anchor::Top, {0, -BelowHeader}))
                  .Stretch()
                  .Add<SafeArea>());
}

} // namespace game
