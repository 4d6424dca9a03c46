/*
 * Shoots the farm and its popups on a save that Grown fills in before the game starts. Grown
 * writes the plants, the cells that hold them, the stored resources and the orders, and
 * RelaunchWithLevelsCompleted applies it as a hook. The tour then opens popups through the live UI
 * objects and closes each one before the next, so that no two overlap in a shot. Values in the
 * tour depend on the save: the plant shown in the info popup and the level reached in the level-up
 * popup both follow from it.
 */
#include "drive/Staging.h"
#include "gallery/Gallery.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/farm/field/CultureField.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/levels/FarmLevelUpPopup.h"
#include "game/farm/plants/PlantItem.h"
#include "game/farm/popups/PlantInfoPopup.h"
#include "game/farm/screen/FarmUIHolder.h"
#include "game/farm/screen/StoragePopup.h"
#include "game/farm/tools/RewardedMessagePopup.h"
#include "game/farm/tutorial/FarmTutorialPopup.h"

namespace gallery {
namespace {

using namespace game;

// Opens the window, shoots it under the given name and force-closes it, leaving the screen clear
// for the next one. It suits windows that need no data; those that show an item or a level are
// opened by hand in the tour.
void ShootWindow(Gallery& gallery, OverlayWindow& window, const std::string& name) {
    window.Open();
    gallery.Shoot(name);
    window.ForceClose();
}

// A farm that has been played a while: crops of several kinds and levels, stored produce and open orders.
void Grown(CoreProperties& save) {
    // The tutorial flags are set as finished so that no tutorial step covers the farm or takes the
    // presses.
    FarmProperties& farm = save.FarmProperties;
    farm.IsFarmOpened = true;
    farm.TutorialProperties.StartTutorialState = FarmStartTutorialState::Finished;
    farm.TutorialProperties.FirstSkip = true;
    farm.TutorialProperties.BuyCellTutorial = true;
    save.ItemResourceCounts[ItemResourceType::FarmLevel] = 5;
    save.ItemResourceCounts[ItemResourceType::Soft] = 900;
    save.ItemResourceCounts[ItemResourceType::Tomato] = 14;
    save.ItemResourceCounts[ItemResourceType::Wheat] = 6;
    save.ItemResourceCounts[ItemResourceType::Strawberry] = 3;
    // Each row gives a cell position, a plant kind with its level, the amount held and the growth
    // state. The rows cover all three crops, levels 0 to 5 and four different states. Their order
    // matters, because a row's place becomes the plant's index.
    const struct {
        GridPosition At;
        FarmItemID Id;
        int Held;
        PlantState State;
    } plants[] = {{{-1, 0}, {FarmResourceType::PlantTomato, 3}, 8, PlantState::CompletedGrowth},
                  {{0, 1}, {FarmResourceType::PlantWheat, 2}, 1, PlantState::Growth},
                  {{0, -1}, {FarmResourceType::PlantStrawberry, 1}, 0, PlantState::Watering},
                  {{1, 0}, {FarmResourceType::PlantTomato, 5}, 12, PlantState::Growth},
                  {{2, -1}, {FarmResourceType::PlantWheat, 0}, 0, PlantState::InitialGrowth},
                  {{2, 1}, {FarmResourceType::PlantStrawberry, 4}, 10, PlantState::CompletedGrowth}};
    int index = 0;
    for (const auto& plant : plants) {
        // A plant in the Watering state gets 0 as its last value and the others get 3. The third
        // row, the strawberry at {0, -1}, is therefore stored as index 2 with 0 held and 0 at the
        // end.
        save.FarmField.PlantItemsProperties.push_back(std::make_shared<PlantProperties>(
            PlantProperties{index, plant.Id, plant.Held, plant.State, plant.State == PlantState::Watering ? 0 : 3}));
        auto& cells = save.FarmField.FieldPlantsProperties;
        // Reuses the saved cell at this position if there is one and appends a new cell otherwise,
        // so a position never gets a second entry here.
        const auto found = std::ranges::find(cells, plant.At, &CultureFieldProperties::FieldPosition);
        CultureFieldProperties& cell = found != cells.end() ? *found : cells.emplace_back();
        // The cell refers to its plant by the same index that was just stored with the plant. The
        // increment must therefore stay here, after both uses: the wheat at {0, 1} and its cell
        // both get 1.
        cell = {plant.At, CultureFieldState::Planted, index++};
    }
    farm.Orders = {
        std::make_shared<FarmOrderProperties>(FarmOrderProperties{
            {{ItemResourceType::Tomato, 6}}, {{ItemResourceType::Soft, 6}, {ItemResourceType::Energy, 4}}, 1}),
        std::make_shared<FarmOrderProperties>(
            FarmOrderProperties{{{ItemResourceType::Wheat, 9}, {ItemResourceType::Tomato, 3}},
                                {{ItemResourceType::Soft, 48}, {ItemResourceType::Hard, 2}},
                                2}),
        std::make_shared<FarmOrderProperties>(
            FarmOrderProperties{{{ItemResourceType::Strawberry, 2}}, {{ItemResourceType::Soft, 40}}, 3})};
}

const Tour Farm("Farm", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    drive::RelaunchWithLevelsCompleted(driver, 4, Grown);
    const UIHolder& holder = *drive::Core().GameManager->UIHolder;
    // Its parts fade in one after another.
    FarmTutorialPopup& welcome = *holder.PopupManager->FarmTutorialPopup;
    welcome.Open();
    driver.Wait(3.5);
    gallery.Shoot("FarmTutorialPopup");
    welcome.ForceClose();
    gallery.Shoot("MainWithFarm");
    driver.Press("Farm");
    driver.Wait(2);
    gallery.Shoot("Farm");
    // Looked up only after the farm has been entered and shot.
    const FarmController& farm = *drive::Core().GameManager->MetaManager->FarmController;
    const FarmUIHolder& ui = *farm.FarmUIHolder;
    // Needs at least one plant on the field, which the rows in Grown provide.
    ui.PlantInfoPopup->OpenItem(*farm.FieldManager->GetAllPlantItems().at(0));
    gallery.Shoot("PlantInfoPopup");
    driver.Press("Remove");
    gallery.Shoot("PlantInfoPopupSell");
    ui.PlantInfoPopup->ForceClose();
    ui.UpgradePlantPopup->OpenItem({FarmResourceType::PlantTomato, 3});
    gallery.Shoot("UpgradePlantPopup");
    ui.UpgradePlantPopup->ForceClose();
    ShootWindow(gallery, *ui.StoragePopup, "StoragePopup");
    ShootWindow(gallery, *ui.HookBoostMessagePopup, "RewardedMessagePopup");
    FarmLevelUpPopup& levelUp = *holder.PopupManager->LevelUpPopup;
    // One above the farm level of 5 that Grown saves.
    levelUp.OpenLevel(6, {});
    gallery.Shoot("FarmLevelUpPopup");
    levelUp.ForceClose();
});

} // namespace
} // namespace gallery
