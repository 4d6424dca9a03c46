/*
 * Fills the tables that lead from resources, plants, player actions, packs and rarities to icon
 * paths, and works out the scale at which a crop's sticker is drawn. Init builds the paths from
 * short names, so a new resource or crop needs a row in a table here and image files named to
 * match. It has to run before icons are looked up.
 */
#include "game/common/icons/IconAssetsService.h"

#include <fmt/format.h>

namespace game {
namespace {

using enum ItemResourceType;

// Each name stands for two images, the coloured one and its grey twin: Soft leads to "icons/coin"
// and "icons/coin-grey". Crops have a table of their own because they need more images than these.
constexpr std::pair<ItemResourceType, const char*> Resources[] = {
    {Soft, "coin"},
    {Energy, "energy"},
    {Hard, "gem"},
    {PowerBooster, "power-booster"},
    {TimeSkipBooster, "time-skip-booster"},
    {AutoMergeBooster, "auto-merge-booster"},
    {ColorSphere, "color-sphere"},
    {HardLootBox, "hard-loot-box"},
    {EnergyLootBox, "energy-loot-box"},
    {EventEnergy, "event-energy"},
    {KeySticker, "key-sticker"},
    {Hint, "hint"},
    {FarmExperience, "farm-experience"},
    {FarmLevel, "farm-level"},
    {Water, "water"},
    {PuzzleItem, "puzzle-item"},
    {CollectionStars, "collection-stars"},
    {AlbumGoldPack, "album-gold-pack"},
    {MagicSticking, "magic-sticking"},
};

// Ties the harvested item to the plant it grows on, two separate enums that share one icon name.
struct Crop {
    ItemResourceType Produce;
    FarmResourceType Plant;
    const char* Name;
};

constexpr Crop Crops[] = {
    {Tomato, FarmResourceType::PlantTomato, "tomato"},
    {Wheat, FarmResourceType::PlantWheat, "wheat"},
    {Pumpkin, FarmResourceType::PlantPumpkin, "pumpkin"},
    {Strawberry, FarmResourceType::PlantStrawberry, "strawberry"},
    {Eggplant, FarmResourceType::PlantEggplant, "eggplant"},
    {FlowerWhite, FarmResourceType::PlantFlowerWhite, "flower-white"},
    {Carrot, FarmResourceType::PlantCarrot, "carrot"},
};

// Levels count from 0, so each crop needs plant images 0 to 6.
constexpr int PlantLevels = 7;
// World units across a crop icon when it is drawn at its scale.
constexpr float CropSize = 0.6f;

} // namespace

void IconAssetsService::Init() {
    for (const auto& [type, name] : Resources) {
        _collectableIcons[type] = fmt::format("icons/{}", name);
        _blackWhiteCollectableIcons[type] = fmt::format("icons/{}-grey", name);
    }
    // Tomato gets "icons/tomato", "icons/tomato-grey" and "icons/tomato-sticker" under its produce
    // type, and "icons/tomato-plant-0" to "icons/tomato-plant-6" under its plant type and level.
    for (const Crop& crop : Crops) {
        _collectableIcons[crop.Produce] = fmt::format("icons/{}", crop.Name);
        _blackWhiteCollectableIcons[crop.Produce] = fmt::format("icons/{}-grey", crop.Name);
        _farmSdfIcons[crop.Produce] = fmt::format("icons/{}-sticker", crop.Name);
        for (int level = 0; level < PlantLevels; ++level)
            _farmPlantsIcons[{crop.Plant, level}] = fmt::format("icons/{}-plant-{}", crop.Name, level);
    }
    // Assigned as a whole, replacing what the map held. An action left out of this list has no
    // icon here.
    _userActionIcons = {{UserAction::MergeSticker, "icons/goal-merge"},
                        {UserAction::StickSticker, "icons/goal-stick"},
                        {UserAction::CompleteSticker, "icons/goal-complete"},
                        {UserAction::PlantAny, "icons/goal-plant"},
                        {UserAction::UseHook, "icons/hook"},
                        {UserAction::UseWateringCan, "icons/watering-can"},
                        {UserAction::MergePlant, "icons/goal-merge-plants"},
                        {UserAction::CompleteOrder, "icons/goal-order"},
                        {UserAction::CompleteLevel, "icons/levels"},
                        {UserAction::UpgradeFarmLevel, "icons/farm-level"}};

    _frontPackIcons = {{PackId::Default, "icons/pack-front"}, {PackId::Gold, "icons/gold-pack-front"}};
    _backPackIcons = {{PackId::Default, "icons/pack-back"}, {PackId::Gold, "icons/gold-pack-back"}};
    _progressPointIcons = {{ProgressPointType::DefaultPack, "icons/album-pack"},
                           {ProgressPointType::GoldPack, "icons/album-gold-pack"}};
    // Stars count from 1 and FiveStar is included, so the numbers in the file names are the enum's
    // own values.
    for (int stars = 1; stars <= static_cast<int>(Rarity::FiveStar); ++stars)
        _rarityBackgroundIcons[Rarity{stars}] = fmt::format("icons/rarity-{}", stars);
}

float IconAssetsService::GetSdfFarmScaleByType(ItemResourceType type) const {
    const Sprite sprite = GetSdfFarmSpriteByType(type);
    // Scales by width alone, which keeps the proportions: a sprite 1.2 units wide gets 0.5.
    // Without a sprite there is no width to divide by, and the scale stays 1.
    return sprite ? CropSize / sprite.Size().x : 1.0f;
}

} // namespace game
