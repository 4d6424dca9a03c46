/*
 * Pictures what can lie on the board besides plain stickers, in three tours: items with popups of
 * their own, stones and ropes with the power booster, and piles resting on ropes. Items and stones
 * are mostly spawned through the game's managers instead of being earned by play, then given time
 * to settle before they are tapped or shot. The last tour fills its pile by tapping the card, as a
 * player would.
 */
#include "drive/Staging.h"
#include "engine/render/Camera.h"
#include "gallery/Gallery.h"
#include "game/board/bubbles/Bubble.h"
#include "game/board/items/ItemManager.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/rewards/LootBox.h"
#include "game/board/stones/StoneItemManager.h"
#include "game/board/visuals/StickerPrefab.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"

namespace gallery {
namespace {

using namespace game;

// Looked up at each call, so that it gives the running game after a relaunch too.
GameManager& Game() {
    return *drive::Core().GameManager;
}

// Projects the item's position at the moment of the tap, since items move as the pile settles, and
// flips y from the engine's screen to the driver's.
void Tap(drive::Driver& driver, const Ref<FieldObject>& item) {
    driver.Tap(drive::FlipY(drive::Core().Camera->WorldToScreen(item->Position())));
}

/// Taps the first level's card as quickly as a player could, until it has given all that the board takes.
void TapTheCard(drive::Driver& driver, int taps) {
    for (int tap = 0; tap < taps; ++tap) {
        // Looks again before each tap, as the card may have gone since the last one; with no card
        // left, the tapping ends early. Thirty taps at 0.25 seconds apart take at most 7.5 seconds
        // of waiting.
        const drive::View view = driver.See();
        const auto card = std::ranges::find_if(
            view.Buttons, [](const drive::SeenButton& button) { return button.Name.starts_with("Card "); });
        if (card == view.Buttons.end())
            return;
        driver.Tap(card->Centre);
        driver.Wait(0.25);
    }
}

// Adds stickers of the current level one at a time, with a short pause so that each can fall clear
// of the next.
void Deal(drive::Driver& driver, int count) {
    for (int i = 0; i < count; ++i) {
        Game().ItemManager->SpawnStickerAndRecalc(Game().LevelsProvider->CurrentLevel()->Id(), false, false, {}, 0,
                                                  ItemResourceType::Energy);
        driver.Wait(0.15);
    }
}

const Tour Items("BoardItems", [](Gallery& gallery) {
    using enum ItemType;
    drive::Driver& driver = gallery.Play();
    ItemManager& items = *Game().ItemManager;
    driver.Wait(3);
    // Each item is paired with the name of the picture that its tap leads to. All are spawned up
    // front, so one wait settles the whole pile.
    const std::pair<const char*, Ref<FieldObject>> shown[] = {
        {"LootboxPopup", items.SpawnItem({.Type = LootBoxHard})},
        {"StickerResourcePopup", items.SpawnItem({.Type = EnergySticker, .VisualIndex = 2})},
        {"BlockedBubblePopup", items.SpawnItem({.Type = EnergySticker, .VisualIndex = 3, .IsBubble = true})},
        {"ResourceRewardVideoPopup", items.SpawnRVItem({ItemResourceType::PuzzleItem, 5, 120})},
        {"ColorSpherePopup", items.SpawnItem({.Type = ColorSphere})}};
    LootBox& running = *items.SpawnItem({.Type = LootBoxEnergy})->LogicAs<LootBox>();
    LootBox& ready = *items.SpawnItem({.Type = LootBoxWater})->LogicAs<LootBox>();
    running.StartUnlockLootBox();
    running.RvSkipTimerTime();
    ready.StartUnlockLootBox();
    ready.SkipTimer();
    driver.Wait(4);

    Tap(driver, running.FieldObject);
    gallery.Shoot("LootboxPopupRunning");
    for (const auto& [name, item] : shown) {
        // Closes the popup left by the turn before; on the first turn that is the running loot
        // box's. The last popup, the color sphere's, stays open for the press of Free below.
        driver.Press("Close");
        Tap(driver, item);
        gallery.Shoot(name);
    }
    driver.Press("Free");
    gallery.Shoot("ColorSphere", 1);
});

const Tour Obstacles("Obstacles", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    // Puts the introductions back to not yet shown, so that their popups come up, and gives
    // boosters for the press further down.
    drive::RelaunchWithLevelsCompleted(driver, 6, [](CoreProperties& save) {
        save.GameField.StoneBeenShowed = false;
        save.AutoMergeBoosterProperties.BoosterShowedSteps = 0;
        save.PowerBoosterProperties.CountBoosters = 3;
    });
    gallery.Shoot("BoosterInfoPopup", 1.2);
    driver.Press("Got it");

    const LevelSceneParametres& level = *Game().LevelsProvider->CurrentLevel();
    // Spawns a stone for each of the level's first four stickers, indexes 0 to 3, so the level
    // must have at least that many.
    for (int missing = 0; missing < 4; ++missing)
        Game().StoneItemManager->SpawnStone(level.Level->StickerVisuals[missing].Line,
                                            {StickerType::Regular, level.Id(), missing}, {}, BoardArtScale, missing);
    gallery.Shoot("StoneStickerInfoPopup");
    driver.Press("Got it");
    Deal(driver, 12);
    gallery.Shoot("Rope", 4);

    driver.Press("Power Booster");
    Deal(driver, 2);
    // Reports a merge to the stones directly, so the picture does not depend on two stickers
    // meeting.
    Game().StoneItemManager->OnMerge({0, 1, 0});
    gallery.Shoot("PowerBooster", 0.5);
});

// The first ropes of a play-through are whole, and the pile lies on the upper one, high beside the columns of side
// buttons: one at 0.45 of the screen, with 17 levels done, and one at 0.55, with 22, which passes behind the columns.
const Tour RopePiles("RopePiles", [](Gallery& gallery) {
    drive::Driver& driver = gallery.Play();
    for (const auto& [name, levels] : {std::pair{"RopePile", 17}, {"HighRopePile", 22}}) {
        drive::RelaunchWithLevelsCompleted(
            driver, levels, [](CoreProperties& save) { save.DevCheatsProperties.IsCardReloadsDisabled = true; });
        TapTheCard(driver, 30);
        gallery.Shoot(name, 4);
    }
});

} // namespace
} // namespace gallery
