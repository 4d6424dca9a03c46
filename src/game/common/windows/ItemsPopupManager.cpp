#include "game/common/windows/ItemsPopupManager.h"

#include "game/board/cards/LevelReloadSkipPopup.h"
#include "game/common/hud/BackgroundEventTrigger.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

void ItemsPopupManager::Init(CoreContainer& core) {
    // TODO(board-items): give StickerSelectorController the camera.

    Register(LevelReloadSkipPopup, core, *core.GameManager->UIHolder->BackgroundEventTrigger);

    // TODO(board-items): Register the loot box, sticker resource, bubble, colour sphere and video popups.
}

void ItemsPopupManager::ClosePopups() {
    for (const Ref<OverlayWindow>& popup : _allOverlayWindowPopups)
        if (popup->GetPopUpState() == PopUpState::Opened)
            popup->Close();
}

} // namespace game
