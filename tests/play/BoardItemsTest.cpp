/*
 * Plays the game through a driver that taps, presses buttons and lets time pass, and checks what
 * becomes of the objects on the board: loot boxes, bubbles, stones, ropes, spheres, video items
 * and boosters. A test usually edits a save, launches the game from it, puts items on the board by
 * direct calls, then acts as a player would and reads counts, balances and logged events.
 * Relaunching or going away in the middle shows which state outlives the running game. The tests
 * share a fixture, whose helpers look the game's objects up at each call, so they still work after
 * a relaunch.
 */
#include <gmock/gmock.h>
#include <limits>

#include "drive/Bot.h"
#include "drive/Staging.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/board/boosters/BoostersManager.h"
#include "game/board/bubbles/Bubble.h"
#include "game/board/cards/LevelCardView.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/input/DragGameHandler.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/rewards/LootBox.h"
#include "game/board/rewards/RewardedVideoItem.h"
#include "game/board/ropes/LockedSticker.h"
#include "game/board/ropes/RopeController.h"
#include "game/board/stones/StoneItem.h"
#include "game/board/stones/StoneItemManager.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "host/native/NativeSettings.h"

namespace {

using namespace game;
using Resource = ItemResourceType;

class BoardItemsTest : public testing::Test {
protected:
    // Height at which items are placed so that they lie at the bottom of the board. The rope test
    // relies on it too: a pile held up stays above -2, and one that has dropped goes below -4.
    static constexpr float Floor = -4.5f;

    // Errors are counted after the test body has run. The driver is a member, so it still exists
    // while this destructor's body executes.
    ~BoardItemsTest() override { EXPECT_EQ(Driver.Errors(), 0); }

    static GameManager& Game() { return *drive::Core().GameManager; }
    static ItemManager& Items() { return *Game().ItemManager; }
    static FieldObjectHolder& Board() { return *Items().FieldObjectHolder; }
    static LevelSceneParametres& Level() { return *Game().LevelsProvider->CurrentLevel(); }
    static int Held(Resource type) { return (*Game().ItemResourceManager)[type].ActualCount(); }
    // The level is read at the moment of the call, so an id made before a relaunch keeps the level
    // it was made with. The step counts merges: two of Of(0) make one Of(0, 1).
    static StickerId Of(int index, int step = 0) { return {StickerType::Regular, Level().Id(), index, step}; }
    // The camera and the driver count screen height from opposite edges, so the point has to be
    // flipped before it can be tapped.
    static Vec2 At(AnyNode node) { return drive::FlipY(drive::Core().Camera->WorldToScreen(node->Position())); }
    static LevelCardView& Card() { return *Game().UIHolder->GamePanel->CartLevelPanels.front(); }

    /// An empty board, with no rope, after so many levels.
    void Begin(int levels, const std::function<void(CoreProperties&)>& edit = {}) {
        // The three levels are marked as having spawned their ropes already, which keeps new ones
        // from appearing. The caller's edit runs last, so it can override these defaults.
        drive::RelaunchWithLevelsCompleted(Driver, levels, [&](CoreProperties& save) {
            for (const LevelId level : {LevelId::Vacation, LevelId::Skatepark, LevelId::Sport})
                save.LevelProperties.GetOrAdd({level}, LevelProperties{.Id = {level}}).SpawnedRopes = 9;
            save.EnergyTutorialStage = 3;
            if (edit)
                edit(save);
        });
        Driver.Wait(1);
    }

    // Starts again from what the game itself has saved, unlike the drive helpers, which take an
    // edit of the save. Offers are dismissed because they would cover the board and take the taps.
    // Fetch objects from the board again afterwards.
    void Relaunch() {
        Driver.Relaunch();
        Driver.Ready();
        drive::DismissGreetingOffers(Driver);
    }

    // Relies on the board listing its newest sticker last.
    Ref<Sticker> Put(const StickerId& id, float x, float y = Floor) {
        Items().SpawnStickerOnPosition(id, {x, y, 0});
        return Board().GetAllStickers().back();
    }

    // Makes one merge and leaves no sticker behind: the first of the pair outlives the merge and
    // is then destroyed. What remains is the effect on ropes and on nearby stones, so tests can
    // repeat it without filling the board. It uses index 1, so keep other stickers of that index
    // out of its way.
    void MergeAt(float x, float y = Floor) {
        const Ref<Sticker> stays = Put(Of(1), x, y);
        drive::Core().DragGameHandler->MergeStickers(*stays, *Put(Of(1), x, y));
        stays->DestroySticker();
    }

    // The pause gives a window that the tap opens time to appear before a button in it is pressed.
    void Tap(AnyNode node) {
        Driver.Tap(At(node));
        Driver.Wait(0.4);
    }

    /// The sticker that a tap on the first card gives.
    Ref<Sticker> Deal() {
        Driver.Tap(drive::FlipY(ScreenPointOf(Card())));
        return Board().GetAllStickers().back();
    }

    drive::Driver Driver;
};

TEST_F(BoardItemsTest, ARewardStillInTheAirAtASaveIsKeptAndComesOnce) {
    Begin(2);
    // Stops 0.3 seconds into the flight, before the box lands. The assertion after the first
    // launch confirms that the board is still empty then.
    const auto launch = [&] {
        Game().UIHolder->ItemVisualSpawner->CreateItemsVisual(Resource::EnergyLootBox, 1, {}, {});
        Driver.Wait(0.3);
    };

    launch();
    ASSERT_TRUE(Board().GetAllLootBox().empty());
    Relaunch();
    EXPECT_EQ(Board().GetAllLootBox().size(), 1u);

    Driver.Wait(1);
    launch();
    // Going away saves the game while the second box is in the air, but this time the game goes on
    // running. The box must land once: 1 from before plus 1 makes 2, where a box both restored and
    // landed would make 3.
    Driver.Away(1);
    Driver.Wait(5);
    EXPECT_EQ(Board().GetAllLootBox().size(), 2u);
}

TEST_F(BoardItemsTest, ALootBoxCountsDownAcrossRelaunchesIsSkippedAndItsRewardsAreCollected) {
    Begin(2);
    Game().UIHolder->ItemVisualSpawner->CreateItemsVisual(Resource::EnergyLootBox, 1, {}, {});
    Driver.Wait(5);
    Tap(Board().GetAllLootBox().at(0));
    EXPECT_TRUE(Driver.See().Shows("Open Energy Loot Box"));
    Driver.Press("Free");
    // The unlock has to count this time although the game is away and is then relaunched. The
    // price falls with the time left, so the 40 checked below shows that it did.
    Driver.Away(200);
    Relaunch();

    const Ref<LootBox> box = Board().GetAllLootBox().at(0);
    Tap(box);
    EXPECT_EQ(box->GetPrice(), 40);
    Driver.Press("Video");
    // A watched video shortens the wait, which shows as a price at least 12 lower, from 40 to 28
    // or less.
    ASSERT_TRUE(Driver.WaitUntil([&] { return box->GetPrice() <= 28; }, 30));
    Driver.Wait(0.5);
    // Worked out before buying. The countdown goes on meanwhile and may lower the price once more,
    // hence the tolerance of 1 in the check.
    const int gems = Held(Resource::Hard) - box->GetPrice();
    Driver.Press("Buy");
    EXPECT_NEAR(Held(Resource::Hard), gems, 1);

    // Read before the loop, because the last tap destroys the box and the reference then tests
    // false.
    const int rewards = box->LootBoxId.RewardsLeft;
    for (int i = 0; i < rewards; ++i)
        Tap(box);
    EXPECT_FALSE(box);
    EXPECT_EQ(Board().CountOf(ItemType::EnergySticker), rewards);
    // Restoring the box at the relaunch must not be logged as creating another.
    EXPECT_EQ(Driver.Events("created_loot_box").size(), 1u);

    Driver.Wait(4);
    const int energy = Held(Resource::Energy);
    Tap(Board().GetAllStickers().back());
    Driver.Press("Free");
    EXPECT_GT(Held(Resource::Energy), energy);
    EXPECT_EQ(Board().CountOf(ItemType::EnergySticker), rewards - 1);
}

TEST_F(BoardItemsTest, TheFirstFreeStickersDoNotCostThePlayerSavedItems) {
    drive::RelaunchWithSave(Driver, [](CoreProperties& save) {
        save.GameField = {.LootBoxesInField = {{{ItemType::LootBoxHard, 2, 0}, {0, Floor, 0}}},
                          .OtherItemsInField = {{ItemType::ColorSphere, {3, Floor, 0}}}};
    });
    Driver.Wait(3);
    EXPECT_EQ(Board().GetAllStickers().size(), 20u);
    // The 20 free stickers plus the saved box and sphere make 22.
    EXPECT_EQ(Board().CountFieldObjects(), 22);
}

TEST_F(BoardItemsTest, ANewBoxDoesNotInheritTheTimerOfALostOne) {
    Begin(2);
    const Ref<FieldObject> lost = Items().SpawnItem({.Type = ItemType::LootBoxHard});
    // The box is destroyed while its unlock is running. The next box of the same type must still
    // start from NotStarted.
    lost->LogicAs<LootBox>()->StartUnlockLootBox();
    lost->DestroyFieldObject();
    EXPECT_EQ(Items().SpawnItem({.Type = ItemType::LootBoxHard})->LogicAs<LootBox>()->State(),
              WaitActivityWrapState::NotStarted);
}

TEST_F(BoardItemsTest, AResourceStickerThatHasLeftTheBoardIsNotPaid) {
    Begin(2);
    const Ref<Sticker> gems = Put({.StickerType = StickerType::Hard}, 0);
    Driver.Wait(1);
    Tap(gems);
    const int held = Held(Resource::Hard);
    // The sticker goes while its window is open, so the press on "Free" comes too late: it must
    // pay nothing and still close the window.
    gems->DestroySticker();
    Driver.Press("Free");
    EXPECT_EQ(Held(Resource::Hard), held);
    EXPECT_TRUE(Driver.See().Windows.empty());
}

TEST_F(BoardItemsTest, BubblesAreFreedByGemsOrAVideoOrExpire) {
    Begin(2, [](CoreProperties& save) {
        const StickerId energy{.StickerType = StickerType::Energy, .StickerSpriteIndex = 3};
        // The last number in each bubble's id is the seconds it has left.
        save.GameField.BubblesInField = {{{ItemType::EnergySticker, energy, 100}, {-4, Floor, 0}},
                                         {{ItemType::ColorSphere, {}, 100}, {0, Floor, 0}},
                                         {{ItemType::LootBoxHard, {}, 40}, {4, Floor, 0}}};
    });
    Driver.Away(3600);
    Relaunch();
    const auto bubbles = Board().GetAllBubbles();
    ASSERT_EQ(bubbles.size(), 3u);
    // An hour away takes nothing off the timer: it was saved at 40 and may have lost only the
    // moments since the launch, so 38 to 40 passes.
    EXPECT_NEAR(bubbles[2]->Timer(), 39, 1);

    const int gems = Held(Resource::Hard);
    Tap(bubbles[0]);
    Driver.Press("Buy");
    EXPECT_EQ(Held(Resource::Hard), gems - 45);
    // The freed sticker keeps the id that the bubble held, sprite index included.
    EXPECT_EQ(Board().GetAllStickers().at(0)->Id().StickerSpriteIndex, 3);

    Tap(bubbles[1]);
    Driver.Press("Video");
    EXPECT_TRUE(Driver.WaitUntil([] { return Board().CountOf(ItemType::ColorSphere) == 1; }, 30));

    Driver.Wait(0.5);
    // With no ad to show, a video cannot free the last bubble. It has at most 40 seconds left, so
    // it expires within the 45 allowed, while its window is open. The window must close and the
    // box inside must be lost.
    Driver.Native().Ads.Fill = false;
    Tap(bubbles[2]);
    EXPECT_TRUE(Driver.WaitUntil([&] { return !bubbles[2]; }, 45));
    EXPECT_FALSE(Driver.See().HasWindow("BlockedBubblePopup"));
    EXPECT_EQ(Board().CountOf(ItemType::LootBoxHard), 0);
}

TEST_F(BoardItemsTest, AVideoFreesABubbleOnceAndPaysNothingForAnItemThatWentMeanwhile) {
    Begin(2, [](CoreProperties& save) {
        const StickerId energy{.StickerType = StickerType::Energy, .StickerSpriteIndex = 3};
        // Only two seconds are left, so the bubble is close to expiring when the video is asked
        // for. It must hold out until the reward frees it.
        save.GameField.BubblesInField = {{{ItemType::EnergySticker, energy, 2}, {-3, Floor, 0}}};
    });
    const Ref<Bubble> bubble = Board().GetAllBubbles().at(0);
    Tap(bubble);
    Driver.Press("Video");
    // A second press must not free the bubble twice; the single unlock event below checks that.
    Driver.Press("Video");
    EXPECT_TRUE(Driver.WaitUntil([&] { return !bubble; }, 30));
    EXPECT_EQ(Board().CountOf(ItemType::EnergySticker), 1) << "freed, not expired";
    EXPECT_EQ(Driver.Events("unlock_bubble").size(), 1u);

    const int gems = Held(Resource::Hard);
    const Ref<FieldObject> item = Items().SpawnRVItem({Resource::Hard, 5, 60}, PositionProperties(3, Floor, 0));
    Driver.Wait(1);
    Tap(item);
    Driver.Press("Video");
    // The item vanishes after its video was asked for. The ten seconds that follow give a late
    // reward time to arrive, and the balance must not move.
    item->DestroyFieldObject();
    Driver.Wait(10);
    EXPECT_EQ(Held(Resource::Hard), gems);
    EXPECT_TRUE(Driver.See().Windows.empty());
}

TEST_F(BoardItemsTest, AVideoItemPaysItsAmountAfterARelaunch) {
    Begin(2);
    // The 5 is the amount paid. The item is not touched before the relaunch, so the amount has to
    // come back from the save.
    Items().SpawnRVItem({Resource::Hard, 5, 60}, PositionProperties(0, Floor, 0));
    Relaunch();
    const int gems = Held(Resource::Hard);
    Tap(Board().AllFieldObjects().at(0));
    Driver.Press("Video");
    EXPECT_TRUE(Driver.WaitUntil([] { return Board().CountFieldObjects() == 0; }, 30));
    EXPECT_EQ(Held(Resource::Hard), gems + 5);
}

TEST_F(BoardItemsTest, ASphereCascadesAndGivesInputBackEvenWhenATargetVanishes) {
    Begin(2);
    const Ref<FieldObject> sphere = Items().SpawnItem({.Type = ItemType::ColorSphere, .Position = {{0, 3, 0}}});
    // Five equal stickers stand at x = -4, -2, 0, 2 and 4. The odd number leaves one without a
    // partner.
    for (int i = 0; i < 5; ++i)
        Put(Of(0), -4.0f + 2.0f * static_cast<float>(i));
    const Ref<Sticker> doomed = Put(Of(1), -4, 0);
    Put(Of(1), 4, 0);
    Driver.Wait(3);
    Tap(sphere);
    Driver.Press("Free");
    Driver.Wait(0.5);
    // Dragging is locked while the sphere merges. Losing one of its targets must not leave it
    // locked.
    EXPECT_FALSE(drive::Core().DragGameHandler->ActiveDragging);
    doomed->DestroySticker();

    EXPECT_TRUE(Driver.WaitUntil([] { return drive::Core().DragGameHandler->ActiveDragging; }, 5));
    EXPECT_FALSE(sphere);
    std::vector<StickerId> left;
    for (const Ref<Sticker>& sticker : Board().GetAllStickers())
        left.push_back(sticker->Id());
    // Five of index 0 make two merged stickers with one left over, and those two merge again into
    // Of(0, 2). The pair of index 1 lost its doomed half, so the other stays as it was.
    EXPECT_THAT(left, testing::UnorderedElementsAre(Of(0, 2), Of(0), Of(1)));
}

// Stickers of no level all share one level and index, without being copies of each other.
// Copies come from bubbles; a stone that hides one would otherwise break later into a sticker that cannot be made.
TEST_F(BoardItemsTest, ACompletionClearsOnlyTheCopiesOfALevelStickerAndTheStonesThatHideThem) {
    Begin(2);
    const StickerId key{.StickerType = StickerType::KeySticker, .StickerSpriteIndex = 4};
    // Steps count from 0, so the last is one less than their number. Merging two stickers of this
    // step completes the index.
    const StickerId lastOfIndex0 = Of(0, Level().GetCurrentStickerSteps(0) - 1);
    // The key round comes first and must clear nothing. The level sticker's round must remove the
    // copy and the stone that hides index 0, but spare the gems, the bubble and the stone that
    // hides index 1.
    for (const StickerId& completing : {key, lastOfIndex0}) {
        const Ref<Sticker> gems = Put({.StickerType = StickerType::Hard}, -4);
        const Ref<FieldObject> bubble = Items().SpawnItem({.Type = ItemType::EnergySticker, .IsBubble = true});
        const Ref<Sticker> copy = Put(Of(0), 4);
        const Ref<StoneItem> stone = Game().StoneItemManager->SpawnStone(Level().Level->StickerVisuals.at(0).Line,
                                                                         Of(0), PositionProperties{4, 2, 0}, 1, 0);
        const Ref<StoneItem> otherStone = Game().StoneItemManager->SpawnStone(
            Level().Level->StickerVisuals.at(1).Line, Of(1), PositionProperties{-4, 2, 0}, 1, 0);
        drive::Core().DragGameHandler->MergeStickers(*Put(completing, 0), *Put(completing, 0));
        Driver.Wait(0.5);
        EXPECT_TRUE(gems && bubble && otherStone) << fmt::format("{}", completing.StickerType);
        EXPECT_EQ(static_cast<bool>(copy), completing.StickerType != StickerType::Regular)
            << fmt::format("{}", completing.StickerType);
        EXPECT_EQ(static_cast<bool>(stone), completing.StickerType != StickerType::Regular)
            << fmt::format("{}", completing.StickerType);
        // Empties the board so that nothing from the first round is counted in the second.
        for (const Ref<FieldObject>& each : Board().AllFieldObjects())
            each->DestroyFieldObject();
        Driver.Wait(0.5);
    }
}

TEST_F(BoardItemsTest, EveryKindOfLootBoxOnARopeIsGivenAsABox) {
    Begin(2);
    for (const auto& kind : LootBox::Kinds()) {
        Game().LockedStickerManager->SpawnLockedSticker(kind.Box, PositionProperties(0, 3, 0), 0).Unlock();
        Driver.Wait(0.1);
        // Boxes of earlier kinds stay on the board, but the count is by type, so each kind is
        // expected exactly once.
        EXPECT_EQ(Board().CountOf(kind.Box), 1) << fmt::format("{}", kind.Box);
    }
}

TEST_F(BoardItemsTest, ThePowerBoosterIsIntroducedAndGivesFifteenHigherStickersAcrossARelaunch) {
    Begin(2, [](CoreProperties& save) {
        // Replaces the saved booster state with a fresh one, so that the introduction is shown.
        save.PowerBoosterProperties = {Resource::PowerBooster};
        // Sixteen stickers are dealt in a row, which a reloading card would interrupt.
        save.DevCheatsProperties.IsCardReloadsDisabled = true;
    });
    Driver.Press("Got it");
    Driver.Wait(2);
    Driver.Press("Power Booster");
    EXPECT_EQ(Held(Resource::PowerBooster), 0);

    // The first 15 spawns come one sprite higher and cost 2 energy; the 16th is back to index 0
    // and costs 1. The relaunch comes after four spawns, so the remaining 11 must be restored from
    // the save.
    for (int spawn = 1; spawn <= 16; ++spawn) {
        if (spawn == 5) {
            Relaunch();
            Driver.Wait(1);
        }
        const int energy = Held(Resource::Energy);
        EXPECT_EQ(Deal()->Id().StickerSpriteIndex, spawn <= 15 ? 1 : 0) << spawn;
        EXPECT_EQ(energy - Held(Resource::Energy), spawn <= 15 ? 2 : 1) << spawn;
    }
}

TEST_F(BoardItemsTest, AutoMergeFliesASpawnToItsPartnerOrGivesItBack) {
    Begin(5, [](CoreProperties& save) { save.AutoMergeBoosterProperties.CountBoosters = 1; });
    Driver.Press("Auto Merge Booster");
    MergeBoosterController& booster = *Game().BoostersManager->MergeBoosterController;

    // Two ways for the partner to stop matching during the flight: it disappears, or it is
    // upgraded.
    const std::function<void(Sticker&)> mishaps[] = {[](Sticker& partner) { partner.DestroySticker(); },
                                                     [](Sticker& partner) { partner.UpgradeToNextVisual(); }};
    // The index moves on after each round, because the sticker given back stays on the board and
    // would otherwise be a partner for the next one.
    for (int index = 5; const auto& mishap : mishaps) {
        const Ref<Sticker> partner = Put(Of(index), -3);
        const Ref<Sticker> spawned = Put(Of(index++), 3);
        booster.AddCounter(*spawned);
        // The spawned sticker is inactive while it flies, which marks the moment to strike.
        ASSERT_TRUE(Driver.WaitUntil([&] { return !spawned->IsActiveAndEnabled(); }, 5));
        mishap(*partner);
        Driver.Wait(1);
        ASSERT_TRUE(spawned);
        // Given back means visible and free to be dragged again, and the failed merge must not be
        // counted as a use.
        EXPECT_TRUE(spawned->IsActiveAndEnabled() && !spawned->IsDragging() && !spawned->BlockDragging());
        EXPECT_EQ(booster.CurrentCountSpawn(), 0);
    }

    for (int i = 0; i < 5; ++i)
        Deal();
    EXPECT_TRUE(Driver.WaitUntil([&] { return booster.CurrentCountSpawn() > 0; }, 10));
}

TEST_F(BoardItemsTest, TimeSkipEndsAReloadAndHoldsOthersOffForAMinute) {
    Begin(10, [](CoreProperties& save) {
        save.TimeSkipBoosterProperties.CountBoosters = 1;
        save.TimeSkipBoosterProperties.BoosterEnabled = true;
    });
    const auto isBoosting = [] { return Game().BoostersManager->TimeSkipBoosterController->IsBoosting(); };
    // Makes the level one with reloads, clicks the card and tells whether a reload began. The flag
    // is set at each call so that it also holds after the relaunch.
    const auto reloads = [this] {
        Level().IsReloadStickerLevel = true;
        Card().DefaultStateClick();
        Driver.Wait(0.5);
        return Card().IsReloading();
    };
    // The save says that the booster is enabled but holds no running timer, which must not count
    // as boosting.
    EXPECT_FALSE(isBoosting()) << "a run without its timer";
    ASSERT_TRUE(reloads());
    Driver.Press("Close");
    Driver.Press("Time Skip Booster");
    EXPECT_FALSE(Card().IsReloading());

    Relaunch();
    // The boost outlives the relaunch and keeps a new reload from starting. A minute away then
    // uses it up.
    EXPECT_FALSE(reloads());
    Driver.Away(60);
    Driver.Wait(1);
    EXPECT_FALSE(isBoosting());
    EXPECT_TRUE(reloads());
}

TEST_F(BoardItemsTest, TheFourthWaveFreesAStoneAndOneThatFallsOffIsDealtAgain) {
    Begin(2);
    const StickerId hidden = Of(0);
    // How many stickers of index 0 the level still has to deal. Stickers hidden in stones are
    // taken off this number, so the two saved stones lower it by 2.
    const int needed = Level().AvailableToSpawn.at(0);
    drive::RelaunchWithSave(Driver, [&](CoreProperties& save) {
        save.GameField.StonesInField = {{{ItemType::RegularSticker, hidden, 0}, {-4, Floor, 0}},
                                        {{ItemType::RegularSticker, hidden, 0}, {4.5f, Floor, 0}}};
    });
    EXPECT_EQ(Level().AvailableToSpawn.at(0), needed - 2);

    for (int wave = 1; wave <= 4; ++wave) {
        ASSERT_EQ(Board().GetAllStones().at(0)->Id().CurrentProgress, wave - 1);
        // Each merge at x = -2 moves the stone at -4 on by one. The stone at 4.5 is out of reach
        // and stays at 0. The relaunch after the second merge checks that progress is saved.
        MergeAt(-2);
        Driver.Wait(1.1);
        if (wave == 2)
            Relaunch();
    }
    EXPECT_EQ(Board().GetAllStickers().at(0)->Id(), hidden);
    // Breaking the stone puts its sticker on the board, so the number left to deal does not
    // change.
    EXPECT_EQ(Level().AvailableToSpawn.at(0), needed - 2);

    const Ref<StoneItem> far = Board().GetAllStones().at(0);
    EXPECT_EQ(far->Id().CurrentProgress, 0);
    // Moves the stone far below the board. It is removed there and its sticker goes back to those
    // to be dealt, from needed - 2 to needed - 1.
    far->Node().SetPosition({0, -100});
    Driver.Away(1);
    EXPECT_FALSE(far);
    EXPECT_EQ(Level().AvailableToSpawn.at(0), needed - 1);
}

TEST_F(BoardItemsTest, ARopeCarriesAPileAtRestUntilMergesSnapIt) {
    // Launched without Begin(), which would keep the rope from appearing.
    drive::RelaunchWithLevelsCompleted(Driver, 6);
    const auto rope = [] { return Board().Select<RopeController>().at(0); };
    // A rope on the board lowers the sticker cap from 40 to 35; the cap rises again once it is
    // gone.
    EXPECT_EQ(Board().MaxCountStickersInField(), 35);
    MergeAt(0);
    Relaunch();
    EXPECT_EQ(rope()->MergesNeed(), 9);

    // Drops 12 stickers in six columns, from x = -4 to 4 in steps of 1.6, with the second row six
    // units above the first. Indexes run from 2 to 7, clear of the index 1 that MergeAt() uses.
    for (int i = 0; i < 12; ++i)
        Put(Of(2 + i % 6), -4.0f + 1.6f * static_cast<float>(i % 6), 4.0f + static_cast<float>(i));
    const auto pile = Board().GetAllStickers();
    const auto lowest = [&] {
        return std::ranges::min(pile, {}, [](const auto& each) { return each->Position().y; })->Position().y;
    };
    // A body at rest falls asleep in the physics engine, so the pile has settled once none is
    // awake.
    EXPECT_TRUE(Driver.WaitUntil(
        [&] {
            return std::ranges::none_of(pile,
                                        [](const auto& each) { return each->FieldObject->Rigidbody2D()->IsAwake(); });
        },
        20));
    EXPECT_GT(lowest(), -2);

    const auto ropes = Board().Select<RopeController>();
    // The number of merges is read once per rope, before the first merge, so the loop does not ask
    // a rope that has already snapped.
    for (const Ref<RopeController>& each : ropes)
        for (int left = each->MergesNeed(); left > 0; --left)
            MergeAt(0);
    Driver.Wait(3);
    EXPECT_LT(lowest(), -4);
    EXPECT_GE(Board().CountOf(ItemType::HardSticker), 1);
    EXPECT_EQ(Board().MaxCountStickersInField(), 40);
    Relaunch();
    EXPECT_EQ(Board().CountOf(ItemType::Rope), 0);
}

// A rope that the save holds at no merges left would never break: it kept the board's cap and its rewards for good.
TEST_F(BoardItemsTest, ASavedRopeWithNoMergesLeftBreaksAtTheNextMerge) {
    // The smallest int is included because taking one more merge off it would overflow.
    for (const int durability : {0, -3, std::numeric_limits<int>::min()}) {
        drive::RelaunchWithLevelsCompleted(Driver, 6, [&](CoreProperties& save) {
            save.LevelProperties.GetOrAdd({LevelId::Vacation}, LevelProperties{.Id = {LevelId::Vacation}})
                .SpawnedRopes = 1;
            save.GameField.RopesInField = {{durability, {LevelId::Vacation}, 0}};
        });
        ASSERT_EQ(Board().CountOf(ItemType::Rope), 1) << durability;
        MergeAt(0);
        Driver.Wait(2);
        EXPECT_EQ(Board().CountOf(ItemType::Rope), 0) << durability;
        EXPECT_EQ(Board().MaxCountStickersInField(), 40) << durability;
    }
}

TEST_F(BoardItemsTest, UnusableSavedItemsAreDroppedOrMended) {
    Begin(2);
    // The ids are made after Begin() because they need the current level.
    const StickerId sound = Of(0);
    const StickerId negative = Of(-1);
    drive::RelaunchWithSave(Driver, [&](CoreProperties& save) {
        const StickerId ofOldLevel{StickerType::Regular, {LevelId::Ocean}, 0, 2};
        save.GameField.LootBoxesInField = {{{ItemType::LootBoxHard, 0, 0}, {0, Floor, 0}}};
        save.GameField.BubblesInField = {{{ItemType::RegularSticker, ofOldLevel, 50}, {0, Floor, 0}}};
        save.GameField.RopesInField = {{5, {LevelId::Vacation}, 7}, {5, {LevelId::Beach}, 0}};
        save.GameField.StonesInField = {{{ItemType::RegularSticker, negative, 0}, {-3, Floor, 0}},
                                        {{ItemType::RegularSticker, sound, 99}, {3, Floor, 0}}};
    });
    ASSERT_EQ(Board().CountFieldObjects(), 1);
    // Of all the saved items only the last stone is kept. Its progress of 99 is cut to 3, the
    // highest a stone can have, since the fourth wave breaks it.
    EXPECT_EQ(Board().GetAllStones().at(0)->Id().CurrentProgress, 3);
}

// A board holds some forty objects; a damaged save that lists thousands of any kind would hold the launch up.
TEST_F(BoardItemsTest, ASaveOfFarMoreBubblesStonesOrRopesThanABoardHoldsRestoresOnlyAFew) {
    constexpr std::size_t Most = ItemManager::MostRestoredObjects;
    const std::pair<const char*, std::function<void(GameFieldProperties&)>> lists[] = {
        {"bubbles",
         [](GameFieldProperties& field) {
             const StickerId energy{.StickerType = StickerType::Energy, .StickerSpriteIndex = 3};
             field.BubblesInField.assign(Most + 40, {{ItemType::EnergySticker, energy, 100}, {0, Floor, 0}});
         }},
        {"stones",
         [](GameFieldProperties& field) {
             field.StonesInField.assign(Most + 40, {{ItemType::RegularSticker, Of(0), 0}, {0, Floor, 0}});
         }},
        {"ropes",
         [](GameFieldProperties& field) {
             field.RopesInField.assign(Most + 40, {5, {LevelId::Vacation}, 0});
         }},
    };
    for (const auto& [kind, fill] : lists) {
        SCOPED_TRACE(kind);
        // Begin() keeps the level from adding ropes of its own, so the objects counted come from
        // the filled list.
        Begin(6, [&](CoreProperties& save) { fill(save.GameField); });
        // Stones past the board's few are broken at once, and free the stickers that they held.
        EXPECT_EQ(Board().CountFieldObjects(), static_cast<int>(Most));
        // Going away writes a new save, which must not carry the surplus on. The sum may be below
        // the limit, since stickers freed from broken stones are in none of these three lists.
        Driver.Away(1);
        const GameFieldProperties& field = drive::Core().Save().GameField;
        EXPECT_LE(field.BubblesInField.size() + field.StonesInField.size() + field.RopesInField.size(), Most);
    }
}

TEST_F(BoardItemsTest, TheBotFinishesARopeLevelAmongAllTheItemsAndBoosters) {
    drive::RelaunchWithLevelsCompleted(Driver, 6, [](CoreProperties& save) {
        save.PowerBoosterProperties = save.AutoMergeBoosterProperties = {.CountBoosters = 1};
        save.GameField.StoneBeenShowed = false;
    });
    for (const ItemType type : {ItemType::LootBoxHard, ItemType::ColorSphere})
        Items().SpawnItem({.Type = type, .IsBubble = true});
    drive::PlayUntil(Driver, [](const drive::View&) { return Level().AllStickersAreMerged(); });
    // What the level left over stays on the board for the next ones.
    constexpr std::array Uses = {"unlock_bubble", "use_item", "end_tap_loot_box", "use_booster"};
    // The bot plays on until each of the four events has been logged at least once, so the test
    // cannot pass with an item or booster left unused.
    drive::PlayUntil(Driver, [this, &Uses](const drive::View&) {
        return std::ranges::none_of(Uses, [this](const char* event) { return Driver.Events(event).empty(); });
    });
}

TEST_F(BoardItemsTest, ALevelCanStillBeFinishedAfterAMonkeyHasUsedEverything) {
    drive::RelaunchWithLevelsCompleted(Driver, 4,
                                       [](CoreProperties& save) { save.PowerBoosterProperties.CountBoosters = 5; });
    // Puts out four objects: a box and a sphere, each both plain and in a bubble.
    for (const ItemType type : {ItemType::LootBoxEnergy, ItemType::ColorSphere})
        for (const bool isBubble : {false, true})
            Items().SpawnItem({.Type = type, .IsBubble = isBubble});
    drive::PlayLikeAMonkey(Driver, 400);
    // After 400 steps of aimless play the bot must still be able to finish a level.
    drive::PlayLevels(Driver, 1);
}

} // namespace
