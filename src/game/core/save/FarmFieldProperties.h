#pragma once

#include <list>
#include <memory>
#include <optional>

#include "game/core/save/GameFieldProperties.h"
#include "game/farm/FarmItemID.h"
#include "game/farm/field/CultureFieldState.h"
#include "game/farm/plants/PlantState.h"

namespace game {

/// A cell's place on the field's grid.
struct GridPosition {
    static constexpr bool OmittedWhenZero = true;

    int X = 0;
    int Y = 0;

    auto operator<=>(const GridPosition&) const = default;

    void Describe(JsonFields& fields);
};

/// One cell of the field.
struct CultureFieldProperties {
    GridPosition FieldPosition{};
    game::CultureFieldState CultureFieldState{};
    /// The Index of the plant that stands on it.
    std::optional<int> PlantIndex{};

    void Describe(JsonFields& fields);
};

/// One plant on the field.
struct PlantProperties {
    /// Unique among the field's plants; it also names the plant's timers.
    int Index = 0;
    FarmItemID ItemID{};
    /// Produce that waits to be collected.
    int ResourceCount = 0;
    PlantState State{};
    int WaterCount = 0;

    void Describe(JsonFields& fields);
};

/// The saved field of the farm.
struct FarmFieldProperties {
    std::vector<OtherItemProperties> OtherItemsInField{};
    std::list<CultureFieldProperties> FieldPlantsProperties{};
    /// Shared, because a plant outlives its removal by the rest of the frame.
    std::vector<std::shared_ptr<PlantProperties>> PlantItemsProperties{};

    /// Null when no plant has that index.
    std::shared_ptr<PlantProperties> GetPlantProperties(int index) const;
    /// Takes the lowest index that is free.
    std::shared_ptr<PlantProperties> CreateNewPlantProperties();
    void RemovePlantProperties(std::shared_ptr<PlantProperties> plant);

    void Describe(JsonFields& fields);
};

} // namespace game
