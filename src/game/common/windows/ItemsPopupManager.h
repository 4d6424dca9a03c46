#pragma once

#include "game/common/windows/OverlayWindow.h"

namespace game {

class CoreContainer;
class LevelReloadSkipPopup;

class BlockedBubblePopup;
class ColorSpherePopup;
class LootboxPopup;
class ResourceRewardVideoPopup;
class StickerResourcePopup;
class StickerSelectorController;

/// Holds the popups of the board's items, and keeps at most one of them open.
class ItemsPopupManager final : public Component {
public:
    void Init(CoreContainer& core);

    /// These never block the board: a drag closes them instead.
    void DragPopupsClose() { ClosePopups(); }
    void ClosePopups();

    Ref<game::LevelReloadSkipPopup> LevelReloadSkipPopup;

    Ref<game::LootboxPopup> LootboxPopup;
    Ref<game::StickerResourcePopup> StickerResourcePopup;
    Ref<game::BlockedBubblePopup> BlockedBubblePopup;
    Ref<game::ColorSpherePopup> ColorSpherePopup;
    Ref<game::ResourceRewardVideoPopup> ResourceRewardVideoPopup;
    /// Marks the item that the open popup is about.
    Ref<game::StickerSelectorController> StickerSelectorController;

private:
    template <class Popup, class... Args>
    void Register(const Ref<Popup>& popup, Args&... initArguments) {
        popup->Init(initArguments...);
        popup->Opening.Subscribe(*this, &ItemsPopupManager::PopupOpening);
        _allOverlayWindowPopups.push_back(popup);
    }

    void PopupOpening() { ClosePopups(); }

    std::vector<Ref<OverlayWindow>> _allOverlayWindowPopups;
};

} // namespace game
