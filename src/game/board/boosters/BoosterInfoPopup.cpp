/*
 * Closes a booster's introduction: the player's tap marks it as introduced, reveals its HUD button
 * and sends one item flying there from the popup's button. Init must run first, as it stores the
 * core and subscribes to the tap.
 */
#include "game/board/boosters/BoosterInfoPopup.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "game/board/boosters/BoosterButton.h"
#include "game/board/boosters/BoosterButtonsManager.h"
#include "game/board/boosters/BoostersManager.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

void BoosterInfoPopup::Init(CoreContainer& core) {
    InitOverlayWindow();
    _core = core;
    _buttonNext->OnClick.Subscribe(*this, &BoosterInfoPopup::ClickedButton);
}

void BoosterInfoPopup::ClickedButton() {
    const GameManager& game = *_core->GameManager;
    // Comes before the layout, because it activates the button and, through OnBoosterUpdated, the
    // row's background.
    if (const Ref<IBoosterController> controller = game.BoostersManager->GetBoosterController(ItemResourceType))
        controller->BoosterShowed();

    // The gift flies to a button that has only now been given its place.
    const BoosterButtonsManager& buttons = *game.UIHolder->BoosterButtonsManager;
    RebuildLayout(buttons.BackgroundImage);
    const Ref<BoosterButton> button = buttons.GetBoosterButton(ItemResourceType);
    // The tutorial finger is left to the callback that goes with the flight. It can appear because
    // BoosterShowed has set the step to Introduced.
    game.UIHolder->ItemVisualSpawner->CreateItemsVisual(ItemResourceType, 1, ScreenPointOf(_buttonNext),
                                                        CollectableInitiatorType::PowerBoosterPopup,
                                                        {button, [button] { button->UpdateTutorialFinger(); }});
    Close();
}

} // namespace game
