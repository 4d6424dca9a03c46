/*
 * Builds the popup's window, with the level's picture, name and remaining time in a well above the
 * slot for the payment buttons.
 */
#include "game/board/cards/LevelReloadSkipPopup.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/common/windows/PopupButtonsGroup.h"

namespace game {

using namespace kit;

void LayOut(LevelReloadSkipPopup& popup, Ui ui) {
    // Above the pile, which stays in reach.
    constexpr float BelowHeader = 330;
    Element body =
        Column(Well().FillWidth().With(Row(Icon(popup._levelImage, 200),
                                           Column(Body(popup._nameLevelText), Amount("icons/clock", popup._timerText,
                                                                                     Theme::OnPaper(Theme::TitleText)))
                                               .Gap(0))),
               Part(Slot(popup._buttonsGroup)));
    // The offset is negated because y grows upwards, so the window hangs 330 below the top of the
    // stretched stack.
    ui.Become(Stack(Window("Skip the wait", popup.CloseButtons, body, 830).Pin(Anchor::Top, {0, -BelowHeader}))
                  .Stretch()
                  .Add<SafeArea>());
}

} // namespace game
