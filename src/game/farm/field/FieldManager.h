#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Template.h"
#include "game/core/config/FieldPlantConfig.h"
#include "game/core/save/FarmFieldProperties.h"
#include "game/farm/field/CultureField.h"
#include "game/farm/plants/PlantItem.h"

namespace game {

class CoreContainer;
class CultureField;
class FarmController;
class FarmItemData;
class FieldItemCreator;
class PlantItem;
struct FarmProperties;
struct FarmSetup;

/// Owns the field's cells: it shows the locked ones that border the farm, plants the storage into empty cells, and
/// turns a plant dropped on another cell into a move or a merge.
class FieldManager final : public Component {
public:
    static constexpr float DefaultPickupRadius = 0.6f;

    void Init(CoreContainer& core, FarmController& farm);

    /// Clears the harvest that the last visit left in the air, then plants what the storage holds.
    void UpdateFields();
    void UpdateVisibility();
    void FieldUnlocked(CultureField& cell);
    void TrySpawnPlant();
    void TrySpawnPlant(FarmItemData& entry);
    PlantItem& InstantiatePlant(CultureField& cell, std::shared_ptr<PlantProperties> record, bool asNewPlant);

    /// Screen points, from the bottom left.
    void UpdateHover(PlantItem& plant, Vec2 screenPos);
    void Drop(PlantItem& plant, Vec2 screenPos);

    // In cell order.
    std::vector<Ref<CultureField>> GetAllPlantedFields() const;
    std::vector<Ref<PlantItem>> GetAllPlantItems() const;
    std::vector<Ref<CultureField>> GetAllUnclockedFields() const;
    bool HasFreePlace() const;

    const FieldPlantConfig* GetPlantConfig(FarmItemID id) const;
    /// 0 for a kind that has no configuration.
    int GetMaxPlantLevel(FarmResourceType type) const;
    std::vector<FarmResourceType> GetAllUnlockedPlants(int level) const;
    std::vector<const FieldPlantConfig*> GetAllUnlockedPlantsConfig(int level) const;
    /// Whether grown plants have long to wait, so that the player might as well leave.
    bool GetPlantWaiting() const;
    /// Visits the plant of every planted cell, in cell order, without making a list.
    template <class Visit>
    void ForEachPlant(Visit visit) const {
        for (const Ref<CultureField>& cell : CultureFields)
            if (cell && cell->State() == CultureFieldState::Planted && cell->PlantItem())
                visit(*cell->PlantItem());
    }
    bool IsBlockDragging() const;
    void NotifyPlantChanged(PlantItem& plant);
    /// The developer's: every planted plant's running timer runs out now.
    void DebugCompleteAllPlantTimers();
    Ref<CultureField> GetTutorialPlant() const { return TutorialField; }

    // Set by the scene, in cell order.
    std::vector<Ref<CultureField>> CultureFields;
    float PickupRadius = DefaultPickupRadius;
    Ref<CultureField> TutorialField;
    Ref<game::FieldItemCreator> FieldItemCreator;
    Template<PlantItem> PlantTemplate;

    /// The level of a seedling bought in the shop while no boost runs.
    int StartPlantUpgrade = 0;
    /// A plant holds trunc(WaterMultiplier x capacity) water.
    float WaterMultiplier = 1;
    float TimersMultiplier = 1;

    Signal<PlantItem&> OnPlantChanged;
    Signal<> OnNewCellUnlocked;

private:
    bool IsShown(const CultureField& cell) const;
    Ref<CultureField> CellAt(GridPosition position) const;
    Ref<CultureField> NearestCell(Vec2 screenPos) const;
    void SetHover(Ref<CultureField> target, std::optional<FarmItemID> id);
    void MergeOrMove(PlantItem& plant, CultureField& target);
    void Merge(PlantItem& dragged, PlantItem& target);

    Ref<CoreContainer> _core;
    Ref<FarmController> _farm;
    FarmFieldProperties* _field = nullptr;
    FarmProperties* _farmProperties = nullptr;
    std::map<GridPosition, Ref<CultureField>> _cellsByPosition;
    Ref<CultureField> _hover;
};

} // namespace game
