/*
 * Describes the farm's saved records to the JSON mapping and looks after the list of plants.
 * Plants are found by index, and each is a shared object, so a caller's changes to it show in the
 * saved list.
 */
#include "game/core/save/FarmFieldProperties.h"

#include <algorithm>

#include "engine/json/JsonMapping.h"

namespace game {

void GridPosition::Describe(JsonFields& fields) {
    fields("x", X);
    fields("y", Y);
}

void CultureFieldProperties::Describe(JsonFields& fields) {
    fields("cultureFieldState", CultureFieldState);
    fields("fieldPosition", FieldPosition);
    fields("plantIndex", PlantIndex);
}

void PlantProperties::Describe(JsonFields& fields) {
    fields("index", Index);
    fields("itemID", ItemID);
    fields("resourceCount", ResourceCount);
    fields("state", State);
    fields("waterCount", WaterCount);
}

std::shared_ptr<PlantProperties> FarmFieldProperties::GetPlantProperties(int index) const {
    const auto found = std::ranges::find(PlantItemsProperties, index, &PlantProperties::Index);
    return found == PlantItemsProperties.end() ? nullptr : *found;
}

std::shared_ptr<PlantProperties> FarmFieldProperties::CreateNewPlantProperties() {
    PlantProperties plant;
    // Takes the first free index from the default upwards, so the index of a removed plant is used
    // again: counting from 0 with 0, 1 and 3 taken gives 2.
    while (GetPlantProperties(plant.Index))
        ++plant.Index;
    return PlantItemsProperties.emplace_back(std::make_shared<PlantProperties>(plant));
}

void FarmFieldProperties::RemovePlantProperties(std::shared_ptr<PlantProperties> plant) {
    // Compares pointers, not contents: a copy with equal values removes nothing, and neither does
    // a plant that is not in the list.
    std::erase(PlantItemsProperties, plant);
}

void FarmFieldProperties::Describe(JsonFields& fields) {
    fields("otherItemsInField", OtherItemsInField);
    fields("fieldPlantsProperties", FieldPlantsProperties);
    fields("plantItemsProperties", PlantItemsProperties);
}

} // namespace game
