/*
 * Translates between plants, their crops and display names by walking one small table, where a row
 * ties the three together. A new kind of plant needs a row here, or the conversions answer None
 * and "NONE" for it.
 */
#include "game/farm/FarmResourceTypeHelper.h"

#include <array>

namespace game::FarmResourceTypeHelper {
namespace {

struct Row {
    FarmResourceType Plant;
    ItemResourceType Crop;
    std::string_view Name;
};

constexpr std::array Table{
    Row{FarmResourceType::PlantTomato, ItemResourceType::Tomato, "Tomato"},
    Row{FarmResourceType::PlantWheat, ItemResourceType::Wheat, "Wheat"},
    Row{FarmResourceType::PlantPumpkin, ItemResourceType::Pumpkin, "Pumpkin"},
    Row{FarmResourceType::PlantStrawberry, ItemResourceType::Strawberry, "Strawberry"},
    Row{FarmResourceType::PlantEggplant, ItemResourceType::Eggplant, "Eggplant"},
    Row{FarmResourceType::PlantFlowerWhite, ItemResourceType::FlowerWhite, "White Flower"},
    Row{FarmResourceType::PlantCarrot, ItemResourceType::Carrot, "Carrot"},
};

constexpr std::string_view Unknown = "NONE";

} // namespace

ItemResourceType ToResource(FarmResourceType type) {
    for (const Row& row : Table)
        if (row.Plant == type)
            return row.Crop;
    return ItemResourceType::None;
}

FarmResourceType ToPlant(ItemResourceType type) {
    for (const Row& row : Table)
        if (row.Crop == type)
            return row.Plant;
    return FarmResourceType::None;
}

std::string_view AsString(ItemResourceType type) {
    for (const Row& row : Table)
        if (row.Crop == type)
            return row.Name;
    return Unknown;
}

// Goes by way of the crop, so the table's name is used and not the enum's: PlantFlowerWhite
// becomes FlowerWhite, then "White Flower". A kind without a row becomes None, which no row holds
// either, and ends as "NONE".
std::string_view AsString(FarmResourceType type) {
    return AsString(ToResource(type));
}

} // namespace game::FarmResourceTypeHelper
