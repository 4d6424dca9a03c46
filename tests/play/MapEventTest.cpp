/*
 * Plays the map event end to end: whether the remote configuration turns it on, how counted merges
 * drop its stickers, and what becomes of a run whose time passes while the game is closed. The
 * tests stage a save with four levels completed, then mix input through the driver with direct
 * calls to the event manager's OnMerge. Results are read both from the screen and from the game's
 * own objects.
 */
#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/Staging.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/BaseEventController.h"
#include "game/events/GameEventManager.h"
#include "support/LogCapture.h"

namespace {

using namespace game;

TEST(MapEvent, ItIsListedOnlyWhenConfiguredAndDropsAStickerEveryFewMerges) {
    for (const char* remote : {"none", "variants"}) {
        drive::Driver driver({.Host = {.Remote = remote}});
        drive::RelaunchWithLevelsCompleted(driver, 4);
        const GameEventManager& events = *drive::Core().GameManager->GameEventManager;
        const Ref<BaseEventController> map = events.GetEvent(EventName::MapEvent);
        // Making one side a string_view compares characters; two const char pointers would compare
        // addresses.
        if (remote == std::string_view("none")) {
            EXPECT_FALSE(map);
            continue;
        }
        ASSERT_TRUE(map);
        EXPECT_TRUE(driver.See().Button("Map event"));
        // Counts afresh at each call, and only stickers whose parent is the map event, so those
        // from ordinary play don't disturb the numbers.
        const auto dropped = [] {
            return std::ranges::count_if(
                drive::Core().GameManager->ItemManager->FieldObjectHolder->GetAllEventStickers(),
                [](const Ref<Sticker>& sticker) { return sticker->Id().ParentEvent == EventName::MapEvent; });
        };
        // mergesPerSticker 9: the tenth counted merge drops one.
        for (int merge = 0; merge < 9; ++merge)
            events.OnMerge();
        EXPECT_EQ(dropped(), 0);
        events.OnMerge();
        driver.Wait(0.5);
        EXPECT_EQ(dropped(), 1);
        drive::PlayLevels(driver, 1);
        EXPECT_EQ(driver.Errors(), 0);
    }
}

// Its button offers to stick until the event ends, also once the picture is whole and its book has nothing to place.
TEST(MapEvent, AWholePictureKeepsItsOfferToStickAndTheBotPlaysOn) {
    drive::Driver driver({.Host = {.Remote = "variants"}});
    drive::RelaunchWithLevelsCompleted(driver, 4, [](CoreProperties& save) {
        LevelProperties& picture =
            save.LevelProperties.GetOrAdd({LevelId::BigCity2}, LevelProperties{.Id = {LevelId::BigCity2}});
        // Indexes 0 to 19 go into both collections, so no sticker is completed and still waiting
        // to be placed.
        for (int sticker = 0; sticker < 20; ++sticker) {
            picture.CompletedStickers.Add(sticker);
            picture.StickerInPicture.push_back(sticker);
        }
        picture.CompletedLevel = picture.CompletedPicture = true;
        picture.EventChapter = 3;
    });
    EXPECT_TRUE(driver.See().Shows("StickIt!"));
    drive::PlayLevels(driver, 1);
    EXPECT_EQ(driver.Errors(), 0);
}

// A run that runs out while the game is closed is finished at the next launch, and the run after it plays the level
// anew: the event is on at once, with its level built for the new run.
TEST(MapEvent, ARunThatRanOutWhileClosedIsFollowedByTheNextAtLaunch) {
    drive::Driver driver({.Host = {.Remote = "variants"}});
    drive::RelaunchWithLevelsCompleted(driver, 4);
    ASSERT_TRUE(drive::Core().GameManager->GameEventManager->GetEvent(EventName::MapEvent));
    driver.Quit();
    // Four days, 345600 seconds, pass between Quit and Relaunch, so the game can't see the run end
    // while it is open.
    driver.ShiftClock(4 * 24 * 3600.0);
    // Capturing from here on limits the check for an empty log to the launch and the greeting
    // offers.
    const support::LogCapture log(engine::LogLevel::Error);
    driver.Relaunch();
    driver.Ready();
    drive::DismissGreetingOffers(driver);

    EXPECT_THAT(log.Lines, testing::IsEmpty());
    const Ref<BaseEventController> map = drive::Core().GameManager->GameEventManager->GetEvent(EventName::MapEvent);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->GetCompletedStickersCount(), 0);
    EXPECT_TRUE(driver.See().Button("Map event"));
    EventsProperties& runs = drive::Core().Save().EventsProperties;
    // Stops the test before the next line would dereference an active run that isn't there.
    ASSERT_TRUE(runs.FindActive(EventName::MapEvent));
    EXPECT_EQ(runs.FindActive(EventName::MapEvent)->Iteration, 1);
    // With one sticker at the tenth merge, ten merges give exactly one, provided the new run
    // counts from zero.
    for (int merge = 0; merge < 10; ++merge)
        drive::Core().GameManager->GameEventManager->OnMerge();
    driver.Wait(0.5);
    const auto dropped =
        std::ranges::count_if(drive::Core().GameManager->ItemManager->FieldObjectHolder->GetAllEventStickers(),
                              [](const Ref<Sticker>& sticker) {
                                  // The loop must match the run's iteration, 1, so a sticker left
                                  // from the earlier run would not pass for a new one.
                                  return sticker->Id().ParentEvent == EventName::MapEvent && sticker->Id().Loop() == 1;
                              });
    EXPECT_EQ(dropped, 1) << "A sticker of the new run's level";
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
