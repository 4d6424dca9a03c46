/*
 * Plays the opening of the game on the board and pictures it from the first items to a full pile.
 * The hint, the merge and the drag come from play and touches, while the full board is made by
 * spawning items directly.
 */
#include "drive/Bot.h"
#include "drive/Staging.h"
#include "engine/base/Screen.h"
#include "gallery/Gallery.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/tutorial/TutorialGameFinger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace gallery {
namespace {

using namespace game;

constexpr double SettleSeconds = 4;

// Spawns one of each special kind, then level stickers, until the field reports that it is full.
// The count of spawns also ends the loop, in case what is spawned does not fill the field.
void FillBoard(drive::Driver& driver) {
    using enum ItemType;
    ItemManager& items = *drive::Core().GameManager->ItemManager;
    constexpr ItemType Kinds[] = {EnergySticker, HardSticker, PowerBoosterSticker, WaterSticker, SoftSticker};
    for (int i = 0; !items.FieldObjectHolder->IsMaxStickersInField(); ++i) {
        // Indexes 0 to 4 give the five kinds. After them, every third index passes 2 and the
        // others 0: 5 gives 0, 6 gives 2, 7 and 8 give 0.
        if (i < std::ssize(Kinds))
            items.SpawnItem({.Type = Kinds[i], .VisualIndex = i});
        else
            items.SpawnStickerAndRecalc({LevelId::Ocean}, false, false, {}, i % 3 == 0 ? 2 : 0,
                                        ItemResourceType::Energy);
        driver.Wait(0.15);
        if (i > items.FieldObjectHolder->MaxCountStickersInField())
            break;
    }
}

const Tour Board("Board", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    gallery.Shoot("BoardStart", 6);
    // The first hint, halfway along its drag.
    driver.WaitUntil([] { return drive::Core().GameManager->UIHolder->TutorialGameFinger->IsFingerActive; }, 10);
    gallery.Shoot("MergeHint", 1.1);

    drive::PlayUntil(
        driver, [](const drive::View& view) { return std::ranges::count(view.Items, 2, &drive::SeenItem::Step) > 0; });
    gallery.Shoot("BoardMerge", 0.1);

    driver.Wait(1);
    const Vec2 from = driver.See().Items.front().Centre;
    // The finger stays down through the picture, so the item is shown held. It is lifted before
    // the board is filled.
    driver.Down(1, from);
    driver.Move(1, {Screen::Width / 2, from.y - 500});
    gallery.Shoot("BoardDrag");
    driver.Up(1);

    FillBoard(driver);
    gallery.Shoot("BoardFull", SettleSeconds);
});

} // namespace
} // namespace gallery
