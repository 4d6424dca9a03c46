/*
 * Draws every icon that the asset service can supply on two sheets, one for general icons and one
 * for plants by level. Each sheet function returns a grid, which ShootSheet puts on a wallpaper in
 * a bare scene without launching the game.
 */
#include "gallery/Gallery.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/kit/Kit.h"

namespace gallery {
namespace {

using namespace game;
using namespace game::kit;

/// Above every value of the registry's key types.
constexpr int KeyLimit = 128;

/// Whatever `lookUp` has for any key.
template <class Key, class LookUp>
void AddAll(Element& grid, LookUp lookUp) {
    // Casts each number from 0 to 127 to the key type and keeps only the lookups that return a
    // sprite. New enum values thus appear unaided, as long as they stay below the limit and the
    // lookup tolerates unknown keys.
    for (int key = 0; key < KeyLimit; ++key)
        if (const Sprite sprite = lookUp(static_cast<Key>(key)))
            grid.With(Picture(sprite));
}

Element Things(const IconAssetsService& icons) {
    Element grid = Grid(8, {120, 136}).Gap(8);
    AddAll<ItemResourceType>(grid, [&](auto key) { return icons.GetSpriteByType(key); });
    AddAll<ItemResourceType>(grid, [&](auto key) { return icons.GetBWSpriteByType(key); });
    AddAll<ItemResourceType>(grid, [&](auto key) { return icons.GetSdfFarmSpriteByType(key); });
    AddAll<UserAction>(grid, [&](auto key) { return icons.GetUserActionSprite(key); });
    AddAll<ProgressPointType>(grid, [&](auto key) { return icons.GetProgressPointSprite(key); });
    AddAll<PackId>(grid, [&](auto key) { return icons.GetFrontPackSprite(key); });
    AddAll<PackId>(grid, [&](auto key) { return icons.GetBackPackSprite(key); });
    AddAll<Rarity>(grid, [&](auto key) { return icons.GetRarityBackground(key); });
    return grid;
}

Element Plants(const IconAssetsService& icons) {
    constexpr int Levels = 7;
    Element grid = Grid(Levels, {146, 210}).Gap(4);
    // The level is the outer loop, so all plants of level 0 come before those of level 1.
    for (int level = 0; level < Levels; ++level)
        AddAll<FarmResourceType>(grid, [&](auto key) { return icons.GetSpriteByType(key, level); });
    return grid;
}

void ShootSheet(Gallery& gallery, const char* name, Element (*sheet)(const IconAssetsService&)) {
    // The service is initialised before `sheet` runs, because the sheet queries it while building
    // the grid.
    gallery.Stage([sheet](SceneNode& root) {
        auto& icons = root.AddChild("Icons").Add<IconAssetsService>();
        icons.Init();
        Ui(Canvas::Overlay(root.AddChild("Sheet")).Node())
            .Add(Wallpaper(Theme::SkyTop, Theme::SkyBottom).With(sheet(icons).At(Anchor::Center)));
    });
    gallery.Shoot(name);
}

const Tour Icons("Icons", [](Gallery& gallery) {
    ShootSheet(gallery, "Icons", Things);
    ShootSheet(gallery, "Plants", Plants);
});

} // namespace
} // namespace gallery
