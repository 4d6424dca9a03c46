/*
 * Sets up the board's popups and closes the open one when another begins to open. Each registered
 * popup raises Opening while its state is still the old one, so ClosePopups passes over the
 * newcomer and closes only those already Opened.
 */
#include "game/common/windows/ItemsPopupManager.h"

#include "game/board/bubbles/BlockedBubblePopup.h"
#include "game/board/cards/LevelReloadSkipPopup.h"
#include "game/board/popups/StickerSelectorController.h"
#include "game/board/rewards/LootboxPopup.h"
#include "game/board/rewards/ResourceRewardVideoPopup.h"
#include "game/board/rewards/StickerResourcePopup.h"
#include "game/board/spheres/ColorSpherePopup.h"
#include "game/common/hud/BackgroundEventTrigger.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

void ItemsPopupManager::Init(CoreContainer& core) {
    game::StickerSelectorController& selector = *StickerSelectorController;
    // The selector is initialised first, because most of the popups below receive it in their own
    // Init.
    selector.Init(core);

    Register(LevelReloadSkipPopup, core, *core.GameManager->UIHolder->BackgroundEventTrigger);

    Register(LootboxPopup, core, selector);
    Register(StickerResourcePopup, core, selector);
    Register(BlockedBubblePopup, core, selector);
    Register(ColorSpherePopup, core, selector);
    Register(ResourceRewardVideoPopup, core, selector);
}

void ItemsPopupManager::ClosePopups() {
    for (const Ref<OverlayWindow>& popup : _allOverlayWindowPopups)
        if (popup->GetPopUpState() == PopUpState::Opened)
            popup->Close();
}

} // namespace game
