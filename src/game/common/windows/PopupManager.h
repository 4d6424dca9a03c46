#pragma once

#include "game/common/windows/OverlayWindow.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

class CoreContainer;
struct ItemResourcesSetup;

class BoosterInfoPopup;
class StoneStickerInfoPopup;

class DeliveryEventRewardPopup;
class EventBattlePassUI;
class DeliveryTutorialPopup;
class SceneEventTutorialPopup;
class MapEventBattlePassPanel;

class GetMoreEnergyPanel;
class GetMoreEventEnergyPanel;
class NewGetMoreEnergyPanel;
class GetMoreSoftPopup;

class FarmLevelUpPopup;
class FarmTutorialPopup;

class OpenCollectionPackPopup;
class RecyclingPopup;
class CollectionTutorialPopup;
class CatalogView;

/// Holds the game scene's popups, and knows whether one of them is in the player's way.
class PopupManager final : public Component {
public:
    void Init(CoreContainer& core);

    /// Does nothing for a type that is no energy.
    void OpenGetMoreEnergy(ItemResourceType energyType);
    /// Empty when no popup explains the type.
    Ref<BoosterInfoPopup> GetBoosterInfoPopup(ItemResourceType type) const;
    bool IsOpenedPopup() const;

    std::vector<Ref<BoosterInfoPopup>> BoosterInfoPopups;
    Ref<game::StoneStickerInfoPopup> StoneStickerInfoPopup;

    Ref<game::DeliveryEventRewardPopup> DeliveryEventRewardPopup;
    Ref<game::EventBattlePassUI> EventBattlePassUI;
    Ref<game::DeliveryTutorialPopup> DeliveryTutorialPopup;
    Ref<game::SceneEventTutorialPopup> SceneEventTutorialPopup;
    /// These two are only held here: they lie beside the board and never block it.
    Ref<game::MapEventBattlePassPanel> MapEventBattlePassPanel;
    Ref<game::MapEventBattlePassPanel> StickingBattlePassPanel;

    Ref<game::GetMoreEnergyPanel> GetMoreEnergyPanel;
    Ref<game::GetMoreEventEnergyPanel> GetMoreEventEnergyPanel;
    Ref<game::NewGetMoreEnergyPanel> NewGetMoreEnergyPanel;
    Ref<game::NewGetMoreEnergyPanel> NewEventGetMoreEnergyPanel;
    Ref<game::GetMoreSoftPopup> GetMoreSoftPopup;

    Ref<FarmLevelUpPopup> LevelUpPopup;
    Ref<game::FarmTutorialPopup> FarmTutorialPopup;

    Ref<game::OpenCollectionPackPopup> OpenCollectionPackPopup;
    Ref<game::RecyclingPopup> RecyclingPopup;
    Ref<game::CollectionTutorialPopup> CollectionTutorialPopup;
    Ref<game::CatalogView> CatalogView;

private:
    template <class Popup, class... Args>
    void Register(const Ref<Popup>& popup, Args&... initArguments) {
        popup->Init(initArguments...);
        _allOverlayWindowPopups.push_back(popup);
    }

    std::vector<Ref<OverlayWindow>> _allOverlayWindowPopups;
    const ItemResourcesSetup* _itemResourcesSetup = nullptr;
};

} // namespace game
