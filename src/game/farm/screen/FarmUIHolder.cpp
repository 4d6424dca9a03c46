/*
 * Starts the farm screen's windows and tools, and shows how much the storage holds. Init stores
 * the farm and the core, starts the parts, subscribes to the storage button and to item changes,
 * and then draws the first state. After that it serves requests: opening windows, making a field
 * panel, and finding the point that harvests fly to.
 */
#include "game/farm/screen/FarmUIHolder.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/config/FarmSetup.h"
#include "game/core/getmore/SupplyPopups.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/farm/FarmCameraHolder.h"
#include "game/farm/FarmController.h"
#include "game/farm/popups/PlantInfoPopup.h"
#include "game/farm/popups/UIField.h"
#include "game/farm/popups/UpgradePlantPopup.h"
#include "game/farm/screen/BackToGameButton.h"
#include "game/farm/screen/StoragePopup.h"
#include "game/farm/tools/BoostController.h"
#include "game/farm/tools/IconDragBehaviour.h"
#include "game/farm/tools/MetaDragHandler.h"
#include "game/farm/tools/RewardedMessagePopup.h"
#include "game/farm/tools/WateringCanController.h"

namespace game {

void FarmUIHolder::Init(FarmController& farm, CoreContainer& core) {
    // These are stored before the parts start, because the hook and boost controllers receive this
    // holder and may already use it in their own Init.
    _farm = farm;
    _core = core;
    _resources = *core.GameManager->ItemResourceManager;

    StoragePopup->Init(core, farm);
    PlantInfoPopup->Init(core, farm);
    HookController->Init(core, *this);
    BoostPlantController->Init(core, *this);
    WateringCanController->Init(core, farm);
    WateringCanMiniController->Init(core, farm);
    WaterMessagePopup->Init(core);
    HookBoostMessagePopup->Init(core);
    PlantBoostMessagePopup->Init(core);
    UpgradePlantPopup->Init(core, farm);

    StorageButton->OnClick.Subscribe(*this, [this] { StoragePopup->Open(); });
    BackToGameButton->Init(core);
    _resources->OnVisualFarmItemChanged.Subscribe(*this, [this] {
        RefreshStorage();
        if (StorageAnimation)
            StorageAnimation->Play("IconJump");
    });
    RefreshStorage();
    ShowWaterTools();
    // The button's interactable flag starts false, and its finger cannot show until this sets it.
    BackToGameButton->SetInteractable(true);
}

// With water enabled exactly one can is visible: the mini one for automatic watering, the other
// for watering by hand. With water disabled both are hidden.
void FarmUIHolder::ShowWaterTools() {
    const FarmSetup& setup = _farm->FarmSetup();
    SceneNode& can = *WateringCanController->View;
    SceneNode& mini = *WateringCanMiniController->View;
    if (!setup.WaterEnable) {
        can.SetActive(false);
        mini.SetActive(false);
        return;
    }
    const bool automatic = setup.WaterSetup.AutoWatering;
    mini.SetActive(automatic);
    can.SetActive(!automatic);
    if (!automatic) {
        // Only watering by hand checks for an empty supply here, after each drag and once at the
        // start.
        WateringCanController->WateringCan->OnDragEnd.Subscribe(*this, &FarmUIHolder::ShowWateringPopup);
        ShowWateringPopup();
    }
}

void FarmUIHolder::RefreshStorage() {
    StorageCountText->SetText(std::to_string(_farm->GetTotalCountResources()));
}

Vec3 FarmUIHolder::StorageButtonPosition() const {
    const Vec2 screen = RectOf(*StorageButton).ScreenPoint();
    const std::optional<Vec2> ground = _farm->FarmCameraHolder->ScreenToGround(screen);
    // If the camera finds no ground under the button, the origin stands in, so callers get a
    // usable point either way.
    return ground ? Vec3(*ground, 0) : Vec3(0);
}

void FarmUIHolder::ShowWateringPopup() {
    // The state check keeps a window that is already up from being opened again, and the farm must
    // be active so that it does not appear over another screen.
    if ((*_resources)[ItemResourceType::Water].VisualCount() <= 0 &&
        WaterMessagePopup->GetPopUpState() == PopUpState::Closed && _farm->IsActive())
        WaterMessagePopup->Open();
}

void FarmUIHolder::OpenWaterPopup() {
    // Opens without looking at the water count, unlike ShowWateringPopup.
    WaterMessagePopup->Open();
}

void FarmUIHolder::OpenItemPopup(PlantItem& plant) {
    PlantInfoPopup->OpenItem(plant);
}

UIField& FarmUIHolder::CreateUIField() {
    // Each call makes a new panel under the holder node. No reference is kept and UIField::Init is
    // not called here, so both are left to the caller.
    return UIFieldTemplate.Instantiate(*UIFieldsHolder);
}

} // namespace game
