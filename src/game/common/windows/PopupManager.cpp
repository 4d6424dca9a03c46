#include "game/common/windows/PopupManager.h"

#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"

namespace game {

void PopupManager::Init(CoreContainer& core) {
    _itemResourcesSetup = &core.ConfigParams().ItemResourcesSetup;

    // TODO(board): Register each of BoosterInfoPopups, then StoneStickerInfoPopup.

    // TODO(events): Register DeliveryEventRewardPopup, EventBattlePassUI and the two tutorial popups.

    // TODO(core): Register the five get-more popups.

    // TODO(farm): Register FarmTutorialPopup.

    // TODO(collections): Register OpenCollectionPackPopup, and the other three while collections are active.

    // TODO(farm): list LevelUpPopup, which the farm's level controller initialises.
}

void PopupManager::OpenGetMoreEnergy(ItemResourceType) {
    // TODO(core): open the popup for the type.
}

Ref<BoosterInfoPopup> PopupManager::GetBoosterInfoPopup(ItemResourceType) const {
    // TODO(board): the first popup that explains the type.
    return nullptr;
}

bool PopupManager::IsOpenedPopup() const {
    return std::ranges::any_of(_allOverlayWindowPopups,
                               [](const Ref<OverlayWindow>& popup) { return OpenedOrOpening(popup->GetPopUpState()); });
}

} // namespace game
