#pragma once

#include "engine/scene/Template.h"
#include "game/Prelude.h"

namespace engine {
class Button;
class Canvas;
class ClipPlayer;
class Label;
} // namespace engine

namespace game {

class BackToGameButton;
class BoostPlantController;
class CoreContainer;
class FarmController;
class HookController;
class ItemResourceManager;
class PlantInfoPopup;
class PlantItem;
class RewardedMessagePopup;
class StoragePopup;
class UIField;
class UpgradePlantPopup;
class WaterMessagePopup;
class WateringCanController;

/// The farm screen's interface: it starts the farm's windows and tools in a fixed order, and answers the plants'
/// requests for interface.
class FarmUIHolder final : public Component {
public:
    void Init(FarmController& farm, CoreContainer& core);

    /// Where harvests fly to: the point of the ground under the storage button.
    Vec3 StorageButtonPosition() const;
    /// Opens the out-of-water window when there is no water.
    void ShowWateringPopup();
    void OpenWaterPopup();
    void WateringCanDragEnd() { ShowWateringPopup(); }
    void OpenItemPopup(PlantItem& plant);
    UIField& CreateUIField();

    // Set by the scene.
    Ref<Button> StorageButton;
    Ref<Label> StorageCountText;
    Ref<ClipPlayer> StorageAnimation;
    Ref<game::StoragePopup> StoragePopup;
    Ref<SceneNode> UIFieldsHolder;
    Template<UIField> UIFieldTemplate;
    Ref<SceneNode> ToolsDragHolder;
    Ref<RewardedMessagePopup> HookBoostMessagePopup;
    Ref<RewardedMessagePopup> PlantBoostMessagePopup;
    Ref<game::WaterMessagePopup> WaterMessagePopup;
    Ref<game::HookController> HookController;
    Ref<game::BoostPlantController> BoostPlantController;
    Ref<game::WateringCanController> WateringCanController;
    Ref<game::WateringCanController> WateringCanMiniController;
    Ref<game::PlantInfoPopup> PlantInfoPopup;
    Ref<game::UpgradePlantPopup> UpgradePlantPopup;
    Ref<game::BackToGameButton> BackToGameButton;
    Ref<engine::Canvas> Canvas;
    Ref<SceneNode> ExitUILayout;
    Ref<SceneNode> QuestPlace;

private:
    void RefreshStorage();
    void ShowWaterTools();

    Ref<FarmController> _farm;
    Ref<CoreContainer> _core;
    Ref<ItemResourceManager> _resources;
};

} // namespace game
