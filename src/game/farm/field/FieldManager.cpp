/*
 * Keeps the field's cells and moves plants between the storage, the cells and each other. Stored
 * plants come in through TrySpawnPlant, which runs at start, after a purchase, after a drop and
 * whenever the storage changes, and fills the first free cell. A drag goes through UpdateHover
 * while it moves and ends in Drop, which finds the nearest cell and moves or merges the plant. The
 * cells hold the live state, and the other queries walk them or the farm's configuration.
 */
#include "game/farm/field/FieldManager.h"

#include <array>

#include "engine/input/Input.h"
#include "game/core/config/FarmSetup.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/stats/StatsService.h"
#include "game/farm/FarmCameraHolder.h"
#include "game/farm/FarmController.h"
#include "game/farm/FarmResourceTypeHelper.h"
#include "game/farm/field/CultureField.h"
#include "game/farm/harvest/FieldItemCreator.h"
#include "game/farm/inventory/FarmResourceManager.h"
#include "game/farm/plants/PlantItem.h"
#include "game/farm/popups/UpgradePlantPopup.h"
#include "game/farm/screen/FarmUIHolder.h"
#include "game/farm/tutorial/FarmTutorial.h"

namespace game {
namespace {

// The sides and the diagonals, so a cell touches up to eight others.
constexpr std::array<GridPosition, 8> NeighbourOffsets{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
// Seconds of growth still to go, over all grown plants, that make leaving the farm the thing to do.
constexpr float LongWaitSeconds = 15;
// Until some plant has reached this level, GetPlantWaiting answers false.
constexpr int WaitingLevel = 2;

} // namespace

void FieldManager::Init(CoreContainer& core, FarmController& farm) {
    _core = core;
    _farm = farm;
    _field = &core.Save().FarmField;
    _farmProperties = &core.Save().FarmProperties;
    FieldItemCreator->Init(core, farm);
    for (const Ref<CultureField>& cell : CultureFields) {
        cell->Init(core, farm, *_field);
        // If two cells share a position, the first keeps it for neighbour lookups.
        _cellsByPosition.try_emplace(cell->FieldPosition(), cell);
    }
    // Waits until every cell is initialised, because planting writes to the cell's saved record.
    UpdateFields();
    farm.FarmResourceManager->OnVisualItemChanged.Subscribe(*this,
                                                            [this](FarmItemData& entry) { TrySpawnPlant(entry); });
    UpdateVisibility();
}

void FieldManager::UpdateFields() {
    FieldItemCreator->DisableAllItems();
    TrySpawnPlant();
}

// Null for a position outside the field, which lets callers probe all eight neighbours of an edge
// cell.
Ref<CultureField> FieldManager::CellAt(GridPosition position) const {
    const auto found = _cellsByPosition.find(position);
    return found != _cellsByPosition.end() && found->second ? found->second : nullptr;
}

// A locked cell shows only beside an unlocked one, so the field opens outwards: buying (2,2)
// reveals a locked (3,3), but not (4,4).
bool FieldManager::IsShown(const CultureField& cell) const {
    if (!cell.IsLocked())
        return true;
    const GridPosition at = cell.FieldPosition();
    return std::ranges::any_of(NeighbourOffsets, [&](GridPosition offset) {
        const Ref<CultureField> neighbour = CellAt({at.X + offset.X, at.Y + offset.Y});
        return neighbour && !neighbour->IsLocked();
    });
}

void FieldManager::UpdateVisibility() {
    for (const Ref<CultureField>& cell : CultureFields)
        if (cell)
            cell->Node().SetActive(IsShown(*cell));
}

// Checking the eight neighbours is enough, since a cell's visibility depends on nothing further
// away. Listeners are told last and may find the new cell already planted.
void FieldManager::FieldUnlocked(CultureField& cell) {
    const GridPosition at = cell.FieldPosition();
    for (GridPosition offset : NeighbourOffsets)
        if (const Ref<CultureField> neighbour = CellAt({at.X + offset.X, at.Y + offset.Y}))
            neighbour->Node().SetActive(IsShown(*neighbour));
    TrySpawnPlant();
    OnNewCellUnlocked.Raise();
}

void FieldManager::TrySpawnPlant() {
    for (const Ref<FarmItemData>& entry : _farm->FarmResourceManager->GetAllPlants())
        if (entry)
            TrySpawnPlant(*entry);
}

// Plants one piece of the entry and relies on the storage's change to call it again. With 3
// tomatoes and 2 free cells, the first call fills a cell and leaves 2, the nested call fills the
// other and leaves 1, and the third finds no cell and stops.
void FieldManager::TrySpawnPlant(FarmItemData& entry) {
    if (!_farm->Node().IsActiveInHierarchy() || !FarmResourceManager::IsPlant(entry.Type()) || entry.ActualCount() <= 0)
        return;
    // A kind that no configuration describes would only stand inert on the field, so it waits in the storage.
    if (!GetPlantConfig(entry.ItemID()))
        return;
    const auto free = std::ranges::find_if(CultureFields, [](const Ref<CultureField>& cell) {
        return cell && cell->State() == CultureFieldState::ReadyPlanting;
    });
    if (free == CultureFields.end())
        return;
    CultureField& cell = **free;
    const std::shared_ptr<PlantProperties> record = _field->CreateNewPlantProperties();
    record->ItemID = entry.ItemID();
    PlantItem& plant = InstantiatePlant(cell, record, /*asNewPlant=*/true);
    // Must come before the amount drops below: the nested call would otherwise find this cell
    // still free and plant into it twice.
    cell.LinkPlant(plant);
    plant.Node().SetLocalPosition(Vec3(0));
    StatsService& stats = *_core->GameManager->StatsService;
    stats.PlantPlanted(FarmResourceTypeHelper::ToResource(entry.Type()), 1);
    stats.TrySetMaxPlantLevel(entry.Type(), entry.Level());
    // This raises the storage's change again, which plants the next one.
    entry.AddTotalAmount(-1);
}

// Only builds the plant; the caller must still link it to the cell. Plants from the save pass
// false for asNewPlant, those from the storage true.
PlantItem& FieldManager::InstantiatePlant(CultureField& cell, std::shared_ptr<PlantProperties> record,
                                          bool asNewPlant) {
    PlantItem& plant = PlantTemplate.Instantiate(*cell.PlantParent);
    plant.Init(*_core, *_farm, std::move(record), cell, asNewPlant);
    return plant;
}

std::vector<Ref<CultureField>> FieldManager::GetAllPlantedFields() const {
    std::vector<Ref<CultureField>> planted;
    for (const Ref<CultureField>& cell : CultureFields)
        if (cell && cell->State() == CultureFieldState::Planted)
            planted.push_back(cell);
    return planted;
}

// Skips a planted cell that has no plant, so callers may use each entry without a check.
std::vector<Ref<PlantItem>> FieldManager::GetAllPlantItems() const {
    std::vector<Ref<PlantItem>> plants;
    for (const Ref<CultureField>& cell : GetAllPlantedFields())
        if (cell->PlantItem())
            plants.push_back(cell->PlantItem());
    return plants;
}

std::vector<Ref<CultureField>> FieldManager::GetAllUnclockedFields() const {
    std::vector<Ref<CultureField>> unlocked;
    for (const Ref<CultureField>& cell : CultureFields)
        if (cell && !cell->IsLocked())
            unlocked.push_back(cell);
    return unlocked;
}

bool FieldManager::HasFreePlace() const {
    return std::ranges::any_of(CultureFields, [](const Ref<CultureField>& cell) {
        return cell && cell->State() == CultureFieldState::ReadyPlanting;
    });
}

// Matches kind and level exactly. Null is an ordinary answer, and TrySpawnPlant takes it as a
// reason to leave the plant in the storage.
const FieldPlantConfig* FieldManager::GetPlantConfig(FarmItemID id) const {
    for (const FieldPlantConfig& config : _farm->FarmSetup().PlantConfigs)
        if (config.PlantType == id)
            return &config;
    return nullptr;
}

// A kind without configuration gives 0, and as no level is below 0, its plants never accept a
// merge in CultureField.
int FieldManager::GetMaxPlantLevel(FarmResourceType type) const {
    int most = 0;
    for (const FieldPlantConfig& config : _farm->FarmSetup().PlantConfigs)
        if (config.PlantType.ResourceType == type)
            most = std::max(most, config.PlantType.Level);
    return most;
}

// Lists what unlocks at exactly this level, not everything unlocked so far.
std::vector<FarmResourceType> FieldManager::GetAllUnlockedPlants(int level) const {
    std::vector<FarmResourceType> kinds;
    for (const FarmPlantStoreConfig& entry : _farm->FarmSetup().PlantStoreConfigs)
        if (entry.UnlockLevel == level)
            kinds.push_back(entry.Type);
    return kinds;
}

// Takes the level 0 configuration, the seedling, and drops kinds that have none.
std::vector<const FieldPlantConfig*> FieldManager::GetAllUnlockedPlantsConfig(int level) const {
    std::vector<const FieldPlantConfig*> configs;
    for (FarmResourceType kind : GetAllUnlockedPlants(level))
        if (const FieldPlantConfig* config = GetPlantConfig({kind, 0}))
            configs.push_back(config);
    return configs;
}

// The hints ask every frame, so this walks the cells rather than making lists.
bool FieldManager::GetPlantWaiting() const {
    // Stays 0 on an empty field, which therefore never counts as waiting.
    int highest = 0;
    ForEachPlant([&](const PlantItem& plant) { highest = std::max(highest, plant.CurrentItemID().Level); });
    if (highest < WaitingLevel)
        return false;
    // Each plant adds its growth time for every water it counts, less the seconds already passed:
    // 10 seconds with 2 waters and 4 passed leave 16, which is over the limit, while 5 passed
    // leave 15, which is not. One plant in another state makes the answer false, however long the
    // rest need.
    float toGo = 0;
    bool allGrowing = true;
    ForEachPlant([&](const PlantItem& plant) {
        allGrowing = allGrowing && plant.State() == PlantState::Growth;
        const float growth = plant.Config() ? plant.Config()->GrowthTime : 0.0f;
        toGo += growth * static_cast<float>(plant.WaterCount()) - plant.GrowthSecondsPassed();
    });
    return allGrowing && toGo > LongWaitSeconds;
}

bool FieldManager::IsBlockDragging() const {
    // Touches that have ended are left out, so lifting the second finger allows dragging again.
    const auto down = std::ranges::count_if(Input::Touches(), [](const Touch& touch) { return !touch.IsOver(); });
    return down >= 2 || (_farm->FarmTutorial && _farm->FarmTutorial->BlockDragging);
}

void FieldManager::DebugCompleteAllPlantTimers() {
    // The plants are gathered first, so finishing one cannot disturb the walk over the cells; the
    // check below passes over any that vanish meanwhile.
    std::vector<Ref<PlantItem>> plants;
    ForEachPlant([&plants](PlantItem& plant) { plants.push_back(plant); });
    for (const Ref<PlantItem>& plant : plants)
        if (plant)
            plant->DebugCompletePlantTimer();
}

void FieldManager::NotifyPlantChanged(PlantItem& plant) {
    OnPlantChanged.Raise(plant);
}

// Null when the screen point misses the ground or no cell is in reach. Hidden cells are skipped,
// but a visible cell for sale can be the answer.
Ref<CultureField> FieldManager::NearestCell(Vec2 screenPos) const {
    const std::optional<Vec2> point = _farm->FarmCameraHolder->ScreenToGround(screenPos);
    if (!point)
        return nullptr;
    Ref<CultureField> nearest;
    // Distances stay squared to spare the root: with a radius of 2 the limit is 4, and a cell 1
    // across and 1 up scores 2. A cell exactly on the limit counts, and of two equally near the
    // later wins.
    float best = PickupRadius * PickupRadius;
    for (const Ref<CultureField>& cell : CultureFields) {
        if (!cell || !cell->Node().IsActiveInHierarchy() || cell->State() == CultureFieldState::None)
            continue;
        const Vec2 away = cell->Center() - *point;
        const float distance = glm::dot(away, away);
        if (distance <= best) {
            best = distance;
            nearest = cell;
        }
    }
    return nearest;
}

// Acts only when the cell changes; repeating the call for the same cell would restart its fade on
// each move.
void FieldManager::SetHover(Ref<CultureField> target, std::optional<FarmItemID> id) {
    if (target == _hover)
        return;
    if (_hover)
        _hover->SetHover(false, id);
    _hover = target;
    if (_hover)
        _hover->SetHover(true, id);
}

void FieldManager::UpdateHover(PlantItem& plant, Vec2 screenPos) {
    const FarmItemID id = plant.CurrentItemID();
    SetHover(NearestCell(screenPos), id);
    if (id.ResourceType == FarmResourceType::None) {
        Logger::ErrorBy(*this, "CurrentItemID is null");
        return;
    }
    for (const Ref<CultureField>& cell : GetAllPlantedFields()) {
        const Ref<PlantItem> other = cell->PlantItem();
        if (!other) {
            Logger::ErrorBy(*this, "PlantItem is null");
            continue;
        }
        // Shades the plants that cannot take the dragged one. The dragged plant still belongs to
        // its own cell, so it is in this list and must be left out.
        if (&*other != &plant)
            other->SetShadow(!cell->IsAcceptMerge(id));
    }
}

void FieldManager::Drop(PlantItem& plant, Vec2 screenPos) {
    if (const Ref<CultureField> target = NearestCell(screenPos); target && target->State() != CultureFieldState::None)
        MergeOrMove(plant, *target);
    // Hover and shadows are cleared whatever the drop did, even when no cell was in reach.
    SetHover(nullptr, {});
    for (const Ref<PlantItem>& other : GetAllPlantItems())
        other->SetShadow(false);
    // The drop may have freed a cell that a stored plant can take.
    TrySpawnPlant();
}

// Moves onto an empty cell or merges with an equal plant. A locked cell, the plant's own cell or a
// plant that refuses leaves everything as it was. A plant in InitialGrowth may move but not merge.
void FieldManager::MergeOrMove(PlantItem& plant, CultureField& target) {
    if (target.State() == CultureFieldState::ReadyPlanting) {
        // The old cell is emptied while CurrentField still names it, before Migrate hands the
        // plant to the target.
        plant.CurrentField()->SetEmpty();
        plant.Migrate(target);
        target.LinkPlant(plant);
        target.SetHover(false, {});
        return;
    }
    const Ref<PlantItem> other = target.PlantItem();
    if (target.State() != CultureFieldState::Planted || !other || &*other == &plant ||
        plant.State() == PlantState::InitialGrowth || !other->IsAcceptMerge(plant.CurrentItemID()))
        return;
    Merge(plant, *other);
    target.SetHover(false, {});
}

void FieldManager::Merge(PlantItem& dragged, PlantItem& target) {
    target.Merge(dragged);
    // Read after the merge, so it is the level just reached. From here on only the target is used,
    // not the dragged plant.
    const FarmItemID reached = target.CurrentItemID();
    std::vector<FarmItemID>& upgrades = _farmProperties->UnlockedPlantsUpgrades;
    // The saved list makes the upgrade popup open once for each kind and level, while the
    // statistics below count every merge.
    if (std::ranges::find(upgrades, reached) == upgrades.end()) {
        _farm->FarmUIHolder->UpgradePlantPopup->OpenItem(reached);
        upgrades.push_back(reached);
    }
    StatsService& stats = *_core->GameManager->StatsService;
    stats.AddValueForStat(UserAction::MergePlant, 1);
    stats.TrySetMaxPlantLevel(reached.ResourceType, reached.Level);
}

} // namespace game
