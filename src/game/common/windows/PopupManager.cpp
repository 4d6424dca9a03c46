/*
 * Sets up the game scene's popups and answers questions about them. Init passes each registered
 * popup its arguments and appends it to one list, which IsOpenedPopup scans later, so a popup that
 * Init leaves out never counts as open. Init has to run before OpenGetMoreEnergy, which reads the
 * setup pointer that Init stores.
 */
#include "game/common/windows/PopupManager.h"

#include "game/board/boosters/BoosterInfoPopup.h"
#include "game/board/stones/StoneStickerInfoPopup.h"
#include "game/collections/CollectionController.h"
#include "game/collections/catalog/CatalogView.h"
#include "game/collections/popups/CollectionPopups.h"
#include "game/collections/popups/RecyclingPopup.h"
#include "game/core/config/Params.h"
#include "game/core/getmore/EnergyPopups.h"
#include "game/core/getmore/SupplyPopups.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/events/StagedTutorialPopup.h"
#include "game/events/delivery/DeliveryEventRewardPopup.h"
#include "game/events/scene/SceneEventViews.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/farm/levels/FarmLevelUpPopup.h"
#include "game/farm/tutorial/FarmTutorialPopup.h"

namespace game {

void PopupManager::Init(CoreContainer& core) {
    // Only the address is kept, so the configuration must outlive this manager.
    _itemResourcesSetup = &core.ConfigParams().ItemResourcesSetup;

    for (const Ref<BoosterInfoPopup>& popup : BoosterInfoPopups)
        Register(popup, core);
    Register(StoneStickerInfoPopup, core);

    Register(DeliveryEventRewardPopup, core);
    Register(EventBattlePassUI, core);
    Register(DeliveryTutorialPopup);
    Register(SceneEventTutorialPopup);

    Register(GetMoreEnergyPanel, core);
    Register(GetMoreEventEnergyPanel, core);
    Register(NewGetMoreEnergyPanel, core);
    Register(NewEventGetMoreEnergyPanel, core);
    Register(GetMoreSoftPopup, core);

    Register(FarmTutorialPopup);

    Register(OpenCollectionPackPopup, core);
    // Checked once, during Init: with collections inactive, these three popups are neither
    // initialised nor counted by IsOpenedPopup. The pack popup above is registered either way.
    if (core.GameManager->CollectionController->Active()) {
        Register(RecyclingPopup, core);
        Register(CollectionTutorialPopup);
        Register(CatalogView, core);
    }

    // The level controller sets it up again before each level that it shows.
    Register(LevelUpPopup, core, *core.GameManager->MetaManager->FarmController);
}

void PopupManager::OpenGetMoreEnergy(ItemResourceType energyType) {
    // The switch is read at each call and picks between two panels for the same energy, both of
    // which Init has set up.
    const bool asCards = _itemResourcesSetup->EnableNewGetMoreEnergy;
    if (energyType == ItemResourceType::Energy)
        asCards ? NewGetMoreEnergyPanel->Open() : GetMoreEnergyPanel->Open();
    else if (energyType == ItemResourceType::EventEnergy)
        asCards ? NewEventGetMoreEnergyPanel->Open() : GetMoreEventEnergyPanel->Open();
}

Ref<BoosterInfoPopup> PopupManager::GetBoosterInfoPopup(ItemResourceType type) const {
    // Compares each popup's own resource type; if two popups share one, the earlier in the list
    // wins.
    const auto found = std::ranges::find(BoosterInfoPopups, type, &BoosterInfoPopup::ItemResourceType);
    return found == BoosterInfoPopups.end() ? nullptr : *found;
}

// A popup counts from the moment it starts to open, so the answer is already true during its
// opening animation.
bool PopupManager::IsOpenedPopup() const {
    return std::ranges::any_of(_allOverlayWindowPopups,
                               [](const Ref<OverlayWindow>& popup) { return OpenedOrOpening(popup->GetPopUpState()); });
}

} // namespace game
