/*
 * Checks how the player's save is read from JSON, written back and changed through its record
 * lookups. Read and Written, from the fixture, convert in the two directions, and most JSON tests
 * compare what was written after a read, so defaults, dropped elements and migrated fields show in
 * the text. FullSave is the shared sample: it must come back unchanged, it seeds the mangling test
 * and it supplies the collection for the reset test. The remaining tests call the lookup methods
 * directly and check identity, numbering and reset rules.
 */
#include "bench/LateGameSave.h"
#include "support/Mangle.h"
#include "support/PlayerStateTest.h"

namespace game {
namespace {

using CorePropertiesTest = support::PlayerStateTest;

// Every member of every record, spelt as the game writes it.
constexpr const char* FullSave = R"({
  "devCheatsProperties": {"isDevModeEnabled": true, "isInterstitialsDisabled": true, "isCardReloadsDisabled": true},
  "activities": [
    {"$type": "Activity<TimedTasksActivitySubject>", "subject": {"timerType": "eventEnergy"}, "id": "a",
     "type": "timedTasks", "state": "pause", "createdAt": "2026-01-05T09:00:00.25+01:00",
     "endsAt": "2026-01-06T09:00:00+01:00", "duration": "23:59:59.7500000", "startDuration": "1.00:00:00",
     "passed": "00:00:09"},
    {"$type": "Activity<BoosterTasksActivitySubject>", "subject": {"itemResourceType": "timeSkipBooster"}, "id": "b"},
    {"$type": "Activity<FieldPlantTasksActivitySubject>", "subject": {}, "id": "c"},
    {"$type": "Activity<FieldInitPlantTasksActivitySubject>", "subject": {"index": 2, "prefix": "Initial"}, "id": "d"},
    {"$type": "Activity<LootboxReloadTasksActivitySubject>", "subject": {"levelIndex": "LootBoxHard", "index": 1},
     "id": "e"},
    {"$type": "Activity<OffersTasksActivitySubject>", "subject": {"nameOffer": "Welcome"}, "id": "f"},
    {"$type": "Activity<StringTasksActivitySubject>", "subject": {"name": "Welcome"}, "id": "g"},
    {"$type": "Activity<TimedCartReloadTasksActivitySubject>", "subject": {"id": {"id": "Beach"}}, "id": "h"}],
  "exitDateTime": "2026-01-05T09:30:00+01:00", "energyCount": 1, "gemCount": 2, "energyTutorialStage": 3,
  "stickerBookTutorialStage": 4, "purchases": [{"productId": "p", "purchasedAt": "2026-01-01T00:00:00+01:00"}],
  "VibrationsEnabled": true, "mergeCounter": 5, "waterMergeCounter": 6,
  "resourcesMovementsData": {"ResourcesMovementsDatas": [{"Income": true, "ResourceType": "hard", "Delta": 1,
    "Result": 2, "InitiatorId": {"type": "iAP"}, "LogInitiatorId": "IAP"}]},
  "powerBoosterProperties": {"itemBoosterType": "powerBooster", "boosterEnabled": true, "stickersSpawnCount": 1,
    "countBoosters": 2, "boosterShowedSteps": 1},
  "autoMergeBoosterProperties": {"itemBoosterType": 999}, "timeSkipBoosterProperties": {},
  "getMoreEnergyBuyCounter": 7, "getMoreEventEnergyBuyCounter": 8,
  "offerProperties": {"offers": [{"offerType": "welcomeOffer1", "shownAsButton": true,
      "showTime": "2026-01-02T00:00:00Z", "popupOffsetCounter": 1, "lastRepeatLevel": 0}],
    "treasureTrailProperties": {"countPurchasedProducts": 3},
    "puzzleOfferProperties": {"puzzleProperties": [{"id": "BabaYaga", "completePuzzles": [0], "stickedPuzzles": [1],
      "actualPuzzlePrices": [0, 2], "rewardCollected": true}], "mergesToNewPuzzle": 1,
      "mergesToNewPuzzleVideoReward": 2}},
  "deliveryEventProperties": {"isCollectingStickers": true, "countSendPackStickers": 1, "currentLevelId": "BigCity3"},
  "eventsProperties": {"events": [{"eventName": "SceneMapEvent", "iteration": 1, "finished": true,
    "battlePass": {"claimedFreeRewards": [0], "claimedPaidRewards": [1]}}]},
  "tutorialsProperties": {"hintTutorial": 1, "eventSceneBattlePassTutorial": 2, "eventSceneStickerBookTutorial": 3,
    "eventScenePopupTutorial": 4, "deliveryTutorial": 5, "deliveryPopupTutorial": 6},
  "hasLaunchedBefore": true,
  "farmProperties": {"resources": [{"type": "PlantWheat", "level": 1, "count": 2}],
    "orders": [{"condition": [{"type": "tomato", "count": 1}], "rewards": [], "indexOrder": 4}],
    "tutorialProperties": {"startTutorialState": "awaitTwoFields", "startPopupOpened": true, "buyCellTutorial": true,
      "firstSkip": true, "getWaterTutorialState": 1},
    "levelRewardsProperties": {"unclaimedResources": [{"itemResourceType": "soft", "count": 5}],
      "unclaimedFarmResources": [{"resource": {"resourceType": "PlantTomato"}, "count": 1}]},
    "farmAnalyticsProperties": {"indexCountOpenFarm": 1, "countBuyPlantProperties": [{"resourceType": "PlantTomato",
      "levelResource": 1, "buyCount": 2}], "indexCountBuyCellPlace": 2, "indexOrderSequenceNumber": 3},
    "unlockedPlantsUpgrades": [{"resourceType": "PlantCarrot", "level": 6}], "isFarmOpened": true,
    "isNeedWaterPopupShowed": true},
  "eventEnergyCount": 0, "itemResourceCounts": {"Soft": 0, "KeySticker": 2, "999": 1},
  "levelProperties": [{"id": {"id": "FireStantion", "loop": 1}, "isLevelStarted": true, "isLevelShowed": true,
    "completedLevel": true, "completedPicture": true, "stickerInPicture": [2, 0], "completedStickers": [2, 0, 1],
    "chapter": 1, "eventChapter": 2, "additionalStickerInPicture": [0], "activeAdditionalStickers": true,
    "spawnedRopes": 1}],
  "gameField": {
    "stickersInField": [{"stickerId": {"stickerType": "regular", "id": {"id": "Zoo"}, "stickerIndex": 1,
      "stickerSpriteIndex": 2, "parentEvent": "MapEvent", "puzzleId": "Post"},
      "position": {"xPosition": 0.1, "yPosition": -3.0, "zRotation": 179.5}}],
    "lootBoxesInField": [{"lootBoxId": {"stickerType": "LootBoxEnergy", "rewardsLeft": 3, "index": 1}, "position": {}}],
    "bubblesInField": [{"bubbleId": {"stickerId": {"stickerType": "energy"}, "timerBlocked": 12.5}, "position": {}}],
    "rewardedItemsInField": [{"rewardedVideoItemId": {"contentType": "puzzleItem", "amount": 5, "timerBlocked": 1.5},
      "position": {}}],
    "otherItemsInField": [{"itemType": "ColorSphere", "position": {}}],
    "stonesInField": [{"stoneId": {"contentType": "None", "stickerId": {}, "currentProgress": 1}, "position": {}}],
    "stoneBeenShowed": true, "ropesInField": [{"durability": 9, "levelId": {"id": "Vacation"}, "ropeID": 1}]},
  "hintsCount": 9,
  "farmField": {"otherItemsInField": [],
    "fieldPlantsProperties": [{"cultureFieldState": "planted", "fieldPosition": {"y": 3}, "plantIndex": 0},
      {"cultureFieldState": "notUsed"}],
    "plantItemsProperties": [{"index": 1, "itemID": {"resourceType": "PlantPumpkin"}, "resourceCount": 2,
      "state": "completedGrowth", "waterCount": 3}]},
  "softMergeCounter": 10,
  "statsProperties": {"userActionCounts": {"MergeSticker": 5000000000}, "plantCounts": {"Tomato": 1},
    "soldResourceCount": {"Wheat": 2}, "maxPlantLevels": {"PlantTomato": 3}},
  "questProperties": {"LaunchedQuest": "226a9b84-4a3b-489a-abdb-ce7349ccc640", "startRelativeValue": 5000000000,
    "endlessQuestIndex": 1, "completedQuests": ["226a9b84-4a3b-489a-abdb-ce7349ccc640"]},
  "collectionsProperties": {"collections": [{"id": "Default", "duplicateStars": 1, "packCollectionCount": 2,
      "startTime": "2026-01-03T12:00:00Z", "setsCollectedRewards": [{"setId": "s", "collectedRewards": [0]}],
      "grandPrizeClaimed": true, "completedSets": ["s"], "ownedStickersIds": ["b", "a"], "stickedStickersIds": ["a"]}],
    "mergesToNextPack": 1, "defaultPackOppenedCount": 2, "goldPackOppenedCount": 3, "collectionTutorialStage": 4},
  "bookBoosterStates": [{"unlockPopupShown": true}, {"boosterId": "magicSticking"}]
})";

TEST_F(CorePropertiesTest, EveryMemberIsWrittenAsItWasRead) {
    // Comparing dumps rather than values also checks member order, because Json keeps the order in
    // which members were added. The indent of 1 puts members on separate lines, which makes a
    // mismatch easy to find.
    EXPECT_EQ(Written(Read(FullSave)).Dump(1), Json::Parse(FullSave).Dump(1));

    const std::string lateGame = Written(bench::LateGameSave::Make(Config)).Dump();
    // EXPECT_TRUE is enough here; EXPECT_EQ would print both complete saves on a mismatch.
    EXPECT_TRUE(Written(Read(lateGame)).Dump() == lateGame);
}

TEST_F(CorePropertiesTest, ANewPlayerIsNotAnEmptyDocument) {
    Json fresh = Written(Save);
    EXPECT_EQ(Written(Read(fresh.Dump())), fresh);
    EXPECT_EQ(fresh["offerProperties"]["lastOffersShowTime"], "2026-01-05T10:00:00+01:00");
    // The default iteration is -1, not 0, so it has to be written even for a player who never saw
    // the event. Members left at their defaults are omitted.
    EXPECT_EQ(fresh["deliveryEventProperties"].Dump(), R"({"boundIteration":-1})");
    EXPECT_EQ(fresh["timeSkipBoosterProperties"].Dump(), R"({"itemBoosterType":"timeSkipBooster"})");

    Json differences;
    const Json empty = Written(Read("{}"));
    // Collects the top-level members whose value for a new player differs from what an empty
    // document gives. Starting gifts such as the 150 energy and 80 gems belong to a new player
    // alone: a save that lacks those members must not be topped up with them. A new member with a
    // starting value has to be added to the expected text.
    for (const auto& [name, value] : fresh.AsObject()) {
        if (value != empty[name])
            differences.Set(name, value);
    }
    EXPECT_EQ(differences.Dump(), R"({"energyCount":150,"gemCount":80,"mergeCounter":20,)"
                                  R"("itemResourceCounts":{"KeySticker":0},"hintsCount":1})");
}

TEST_F(CorePropertiesTest, OlderLevelRecordsAreMigrated) {
    // The first record has no index and becomes Beach. Its count of 3 is expanded to stickers 0, 1
    // and 2, replacing the stored [9], and stickersCount is dropped. Index 87 is Library, where a
    // count of -4 gives an empty list, and index 1 is Magic. The two 88s and the -70000 name no
    // level and vanish without making the save unreadable, which leaves three records.
    const CoreProperties save = Read(R"({"currentLevelIndex": 3, "levelProperties": [
        {"completedLevel": true, "completedStickersCount": 3, "completedStickers": [9], "stickersCount": 20},
        {"index": 87, "isLevelShowed": true, "completedStickersCount": -4},
        {"index": 88}, {"index": 88}, {"index": -70000},
        {"index": 1, "isLevelShowed": false, "completedLevel": true}]})");

    const Json levels = Written(save)["levelProperties"];
    ASSERT_EQ(levels.AsArray().size(), 3u);
    // The first record has no isLevelShowed, so its completedLevel is what marks it as started.
    EXPECT_EQ(levels[0].Dump(),
              R"({"id":{"id":"Beach"},"isLevelStarted":true,"completedLevel":true,)"
              R"("stickerInPicture":[],"completedStickers":[0,1,2],"additionalStickerInPicture":[]})");
    EXPECT_TRUE(save.LevelProperties.At({LevelId::Library}).IsLevelStarted);
    EXPECT_TRUE(save.LevelProperties.At({LevelId::Library}).CompletedStickers.empty());
    // An explicit isLevelShowed of false wins over completedLevel, so a completed level can still
    // count as not started.
    EXPECT_FALSE(save.LevelProperties.At({LevelId::Magic}).IsLevelStarted);
}

TEST_F(CorePropertiesTest, ALevelRecordIsWrittenUnderItsKey) {
    // Indexing creates a record in which nothing but Chapter is set; the id in the written text
    // has to come from the map key. The record under None does not survive the round trip, so two
    // of the three come back.
    for (const LevelId level : {LevelId::Zoo, LevelId::Beach, LevelId::None})
        Save.LevelProperties[{level}].Chapter = 1;

    const CoreProperties next = Read(Written(Save).Dump());
    EXPECT_EQ(next.LevelProperties.size(), 2u);
    EXPECT_EQ(next.LevelProperties.At({LevelId::Zoo}).Chapter, 1);
}

TEST_F(CorePropertiesTest, AnOlderBoardMovesIntoTheGameField) {
    // Older saves hold these lists at the top level instead of inside gameField. The numeric
    // content type 6 is read as ColorSphere. Of the three stickers only the regular one stays,
    // without its levelIndex and timeBlocked; types 4 and hardBlocked are dropped.
    const std::string lists = R"("bubbleProperties": [{"bubbleId": {"contentType": 6}}], "stickersInField": [
        {"stickerId": {"stickerType": "Regular", "levelIndex": 4, "timeBlocked": 1.5}},
        {"stickerId": {"stickerType": 4}}, {"stickerId": {"stickerType": "hardBlocked"}}])";

    const Json written = Written(Read("{" + lists + "}"));
    EXPECT_EQ(written["gameField"]["stickersInField"].Dump(),
              R"([{"stickerId":{"stickerType":"regular"},"position":{}}])");
    EXPECT_EQ(written["gameField"]["bubblesInField"][0]["bubbleId"]["contentType"], "ColorSphere");
    // The old lists must not be written again, or the same board would be stored in two places.
    EXPECT_FALSE(written.Find("stickersInField"));
    // A gameField that is present, even an empty one, takes precedence, so stale top-level lists
    // cannot bring back pieces that have left the board.
    EXPECT_TRUE(Read(R"({"gameField": {}, )" + lists + "}").GameField.StickersInField.empty());
}

TEST_F(CorePropertiesTest, MeaninglessElementsAreDroppedAlone) {
    // Six of the seven activities fail for different reasons: null, a number, no "$type", an
    // unknown "$type", no subject and an unreadable date. The last one is kept although its
    // "$type" comes after the subject, so the reader may not rely on member order. Its old
    // levelIndex of 10 is read as Zoo.
    const CoreProperties save = Read(R"({"gemCount": 7, "getMoreEnergyBuyCounter": -1,
        "activities": [null, 5, {"id": "a", "subject": {}}, {"$type": "Gone", "id": "b", "subject": {}},
            {"$type": "Activity<TimedTasksActivitySubject>", "id": "c"},
            {"$type": "Activity<TimedTasksActivitySubject>", "id": "d", "subject": {}, "endsAt": "soon"},
            {"id": "kept", "subject": {"levelIndex": 10}, "$type": "Activity<TimedCartReloadTasksActivitySubject>"}],
        "gameField": {"stickersInField": [null, {"position": {}}], "lootBoxesInField": [{"lootBoxId": null}],
            "bubblesInField": [{}], "rewardedItemsInField": [{}], "otherItemsInField": [{}], "stonesInField": [{}],
            "ropesInField": [{"durability": 3}]},
        "farmField": {"plantItemsProperties": [null], "fieldPlantsProperties": [null]},
        "resourcesMovementsData": {"ResourcesMovementsDatas": [null, {"Delta": 1}]},
        "farmProperties": {"levelRewardsProperties": {"unclaimedResources": [{"itemResourceType": "soft", "count": -3},
            {"itemResourceType": "water", "count": 4}]}}})");

    EXPECT_EQ(save.GemCount, 7);
    EXPECT_EQ(save.GetMoreEnergyBuyCounter, 0);
    ASSERT_EQ(save.Activities.size(), 1u);
    EXPECT_EQ(save.Activities[0].Subject, ActivitySubject(TimedCartReloadTasksActivitySubject{{LevelId::Zoo}}));
    // Comparing with a default-built field shows that none of the malformed board elements left a
    // trace, and that a null gameField or farmField element does not discard its parent.
    EXPECT_EQ(Written(save.GameField), Written(GameFieldProperties()));
    EXPECT_EQ(Written(save.FarmField), Written(FarmFieldProperties()));
    // The null before it was dropped, so index 0 is the record that has just a Delta; its missing
    // log name becomes "None".
    EXPECT_EQ(save.ResourcesMovementsData.ResourcesMovementsDatas.at(0).LogInitiatorId, "None");
    // A reward line of less than nothing pays nothing, and costs the save nothing else.
    EXPECT_THAT(save.FarmProperties.LevelRewardsProperties.UnclaimedResources,
                testing::ElementsAre(ItemResourceData{ItemResourceType::Water, 4}));
}

TEST_F(CorePropertiesTest, AMangledSaveIsRefusedOrCanBeWrittenAndReadAgain) {
    // The fixed seed makes the rounds repeatable, so a failing document can be reproduced.
    Random random(1);
    const Json full = Json::Parse(FullSave);
    for (int round = 0; round < 1000; ++round) {
        // Starting from a fresh copy keeps the damage of one round from adding up with the next.
        Json mangled = full;
        support::Mangle(mangled, random);
        Json written;
        try {
            written = Written(FromJson<CoreProperties>(mangled));
        } catch (const JsonError&) {
            // Refusing a damaged save is a valid outcome, but only by JsonError; another exception
            // type escapes this handler and fails the test.
            continue;
        }
        // What was accepted has to be readable from its own text, otherwise a save loaded today
        // would be lost at the next launch.
        EXPECT_NO_THROW(Read(written.Dump())) << mangled.Dump();
    }
}

// Saves that fuzzing found to read differently once written: each row is one that did.
TEST_F(CorePropertiesTest, WhatIsWrittenReadsAsTheSameSave) {
    for (const char* text : {
             R"({"activities": [{"$type": "Activity<TimedCartReloadTasksActivitySubject>", "subject": {"id": {}},
                 "id": ""}]})",
         }) {
        const Json written = Written(Read(text));
        // The first write is the reference, not the input, because reading may already normalise
        // or drop parts. From then on another read and write must change nothing.
        EXPECT_EQ(Written(Read(written.Dump())), written) << text;
    }
}

TEST_F(CorePropertiesTest, AnEventHasOneUnfinishedRun) {
    // Three runs start unfinished, two of them for MapEvent. The first lookup returns the earlier
    // one, iteration 4, and closes the later one, iteration 5.
    EventsProperties events{{{EventName::MapEvent, 4}, {EventName::SceneMapEvent, 9}, {EventName::MapEvent, 5}}};

    EventProperty& first = events.GetActiveOrCreate(EventName::MapEvent);
    EXPECT_EQ(first.Iteration, 4);
    EXPECT_TRUE(events.Events.back().Finished);
    // Set before the next lookup, which adds a run to the list. That new run is number 6,
    // following the 5 already used and not the 4 just finished; an event without earlier runs
    // starts at 0.
    first.Finished = true;
    EXPECT_EQ(events.GetActiveOrCreate(EventName::MapEvent).Iteration, 6);
    EXPECT_EQ(events.GetActiveOrCreate(EventName::SceneMapEvent).Iteration, 9);
    EXPECT_EQ(events.GetActiveOrCreate(EventName::DeliveryMapEvent).Iteration, 0);
}

TEST_F(CorePropertiesTest, RecordsAreCreatedOnceAndStayInPlace) {
    // Both references are held while 48 further lookups with other keys may add records. The
    // containers must therefore keep their elements at fixed addresses; storage that moves them as
    // it grows would leave callers with dangling references.
    DefaultOfferProperties& offer = Save.OfferProperties.GetDefaultOfferPropertiesByType(OfferType::NoAds);
    FarmResourceProperties& stock = Save.FarmProperties.GetOrCreate(FarmResourceType::PlantWheat, 0);
    for (int other = 2; other < 50; ++other) {
        Save.OfferProperties.GetDefaultOfferPropertiesByType(OfferType{other});
        Save.FarmProperties.GetOrCreate(FarmResourceType::PlantWheat, other);
    }
    EXPECT_EQ(&Save.OfferProperties.GetDefaultOfferPropertiesByType(OfferType::NoAds), &offer);
    EXPECT_EQ(&Save.FarmProperties.GetOrCreate(FarmResourceType::PlantWheat, 0), &stock);

    const PuzzleLevelSetup& canyon = Config.Store.Offers.PuzzleOffer.PuzzleLevels.at(0);
    PuzzleOfferProperties& puzzles = Save.OfferProperties.PuzzleOfferProperties;
    // A second lookup has to return the stored record and not refill its prices from the setup, or
    // a price already brought down to 0 would return. After Clear the record is built anew, and
    // the price at index 24 is 3 again.
    puzzles.GetOrCreate(canyon)->ActualPuzzlePrices.at(24) = 0;
    EXPECT_EQ(puzzles.GetOrCreate(canyon)->ActualPuzzlePrices.at(24), 0);
    puzzles.Clear();
    EXPECT_EQ(puzzles.GetOrCreate(canyon)->ActualPuzzlePrices.at(24), 3);

    FarmAnalyticsProperties& analytics = Save.FarmProperties.FarmAnalyticsProperties;
    // Purchases are counted per pair of plant type and level, so level 1 starts at 1 after two
    // purchases at level 0.
    EXPECT_EQ(analytics.AddCountPlantBuy(FarmResourceType::PlantWheat, 0), 1);
    EXPECT_EQ(analytics.AddCountPlantBuy(FarmResourceType::PlantWheat, 0), 2);
    EXPECT_EQ(analytics.AddCountPlantBuy(FarmResourceType::PlantWheat, 1), 1);
}

TEST_F(CorePropertiesTest, ANewPlantTakesTheLowestFreeIndex) {
    for (int plant = 0; plant < 4; ++plant)
        Save.FarmField.CreateNewPlantProperties();
    // Plants 0, 1 and 3 remain. The gap at 2 is filled first, and the next plant gets 4, since 3
    // is still taken.
    Save.FarmField.RemovePlantProperties(Save.FarmField.GetPlantProperties(2));

    EXPECT_EQ(Save.FarmField.CreateNewPlantProperties()->Index, 2);
    EXPECT_EQ(Save.FarmField.CreateNewPlantProperties()->Index, 4);
}

TEST_F(CorePropertiesTest, AResetCollectionKeepsWhatWasPlacedAndWon) {
    CollectionsProperties collections = Read(FullSave).CollectionsProperties;
    CollectionProperty& collection = collections.GetOrCreate("Default", DateTime());
    // A negative amount is ignored, so the single star read from FullSave remains.
    collection.AddDuplicateStars(-3);
    EXPECT_EQ(collection.DuplicateStars, 1);

    // Stars, pack count, set rewards and owned stickers are cleared, while placed stickers,
    // completed sets and the grand prize stay. The start time is written in UTC: the fixture's
    // 10:00 at +01:00 becomes 09:00Z.
    collection.Reset(DateTime::Now());
    EXPECT_EQ(Written(collection).Dump(),
              R"({"id":"Default","startTime":"2026-01-05T09:00:00Z","setsCollectedRewards":[],)"
              R"("grandPrizeClaimed":true,"completedSets":["s"],"ownedStickersIds":[],"stickedStickersIds":["a"]})");
}

} // namespace
} // namespace game
