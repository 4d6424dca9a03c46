#include "game/common/windows/ItemsPopupManager.h"

namespace game {

void ItemsPopupManager::Init(CoreContainer&) {
    // TODO(board): give StickerSelectorController the camera.

    // TODO(board): Register LevelReloadSkipPopup.

    // TODO(board): Register the loot box, sticker resource, bubble, colour sphere and video popups.
}

void ItemsPopupManager::ClosePopups() {
    for (const Ref<OverlayWindow>& popup : _allOverlayWindowPopups)
        if (popup->GetPopUpState() == PopUpState::Opened)
            popup->Close();
}

} // namespace game
