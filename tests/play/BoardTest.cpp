/*
 * Plays the merge board through a simulated pointer and clock, then checks what the player would
 * see, what the save holds and which events went out. The fixture starts a game for each test, and
 * its static helpers look the game's objects up through drive::Core() on each call, so they serve
 * before and after a relaunch. Many tests first stage a known state, either with Lay, which clears
 * the board and sets stickers out in a row, or with an edited save and a relaunch. The waits
 * between steps give falling and flying stickers the game time they need.
 */
#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/Staging.h"
#include "engine/base/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/board/cards/LevelCardView.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/items/ClickablePickable.h"
#include "game/board/items/ItemManager.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/common/tutorial/TutorialGameFinger.h"
#include "game/core/config/Params.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "support/LogCapture.h"

namespace {

using namespace game;

class BoardTest : public testing::Test {
protected:
    BoardTest() { Driver.Ready(); }
    // Runs after each test body, so a test also fails when the driver counted an error that none
    // of its own expectations looked for.
    ~BoardTest() override { EXPECT_EQ(Driver.Errors(), 0); }

    static GameManager& Game() { return *drive::Core().GameManager; }
    static ItemManager& Items() { return *Game().ItemManager; }
    static FieldObjectHolder& Board() { return *Items().FieldObjectHolder; }
    static LevelSceneParametres& Level() { return *Game().LevelsProvider->CurrentLevel(); }
    static CoreProperties& Save() { return drive::Core().Save(); }
    static bool ShowsHint() { return Game().UIHolder->TutorialGameFinger->IsFingerActive; }

    // The step counts merges: two stickers at step 0 give one at step 1, and merging two at step 2
    // completes the sticker, so steps 0 to 2 can lie on the board.
    static StickerId Of(int index, int step = 0) { return {StickerType::Regular, Level().Id(), index, step}; }
    // The camera's screen y counts up from the bottom while the driver's pointer counts down from
    // the top, so a world point must be flipped before it is touched.
    static Vec2 At(Vec3 world) { return drive::FlipY(drive::Core().Camera->WorldToScreen(world)); }

    /// Leaves only these on the board, at rest in a row with room between them.
    std::vector<Ref<Sticker>> Lay(const std::vector<StickerId>& ids) {
        // Gives stickers still arriving after a launch the time to appear; one that came after the
        // clearing would join the row.
        Driver.Wait(2);
        for (const Ref<Sticker>& sticker : Board().GetAllStickers())
            sticker->DestroySticker();
        // std::exchange hands out the old x and moves on by 2.8, so four ids land at -4.2, -1.4,
        // 1.4 and 4.2.
        for (float x = -4.2f; const StickerId& id : ids)
            Items().SpawnStickerOnPosition(id, {std::exchange(x, x + 2.8f), -4.6f, 0});
        Driver.Wait(1.5);
        // The levels count again what they have on the board, as after the trash: the first stickers of a new game
        // are gone, whichever of them there were.
        Items().RecalculateRuntimeData();
        // Callers index the result by the order of their ids: stickers[2] has to be the one laid
        // third.
        return Board().GetAllStickers();
    }

    void Drop(const Ref<Sticker>& carried, Vec3 where) { Driver.Drag(At(carried->Position()), At(where)); }

    // Leaves pointer 1 pressed, and the caller must raise it before the next pick-up. The ASSERT
    // leaves just this helper, so the calling test goes on after a failure here.
    void PickUp(const Ref<Sticker>& sticker) {
        Driver.Down(1, At(sticker->Position()));
        Driver.Move(1, At({0, 3, 0}));
        Driver.RunFrames(2);
        ASSERT_TRUE(sticker->IsDragging());
    }

    static bool IsAtRest() {
        // True on an empty board as well, so a caller that means a pile to be at rest has to check
        // separately that there is one.
        return std::ranges::none_of(Board().AllFieldObjects(),
                                    [](const auto& object) { return object->Rigidbody2D()->IsAwake(); });
    }

    static void ExpectAllInTheWell() {
        for (const Ref<Sticker>& sticker : Board().GetAllStickers()) {
            const Vec3 point = drive::Core().Camera->WorldToScreen(sticker->Position());
            // Here y counts up from the bottom edge, so a sticker has to be above the tray. The
            // top is left open, since a sticker may still be falling in.
            EXPECT_TRUE(point.x > 0 && point.x < Screen::Width && point.y > GamePanel::TrayHeight)
                << point.x << ", " << point.y;
        }
    }

    drive::Driver Driver;
};

TEST_F(BoardTest, ANewPlayerIsGivenTwentyAndPlaysOceanWithExactlyTheStickersItNeeds) {
    // Read before the opening stickers have come, so that the comparison after them shows that
    // they cost no energy.
    const int energy = Save().EnergyCount;
    Driver.Wait(4);
    EXPECT_EQ(Driver.See().Items.size(), 20u);
    EXPECT_EQ(Save().EnergyCount, energy);
    EXPECT_TRUE(Driver.WaitUntil(ShowsHint, 2));

    constexpr int Trashed = 3;
    for (int i = 0; i < Trashed; ++i) {
        Driver.Drag(Driver.See().Items.back().Centre, Driver.See().Button("Trash")->Centre);
        EXPECT_FALSE(ShowsHint());
        Driver.Wait(1);
    }
    EXPECT_EQ(Driver.Events("destroy_in_trash_sticker").size(), std::size_t{Trashed});

    int spent = 0;
    const auto playUntil = [&](int completed) {
        // Subscribes once per launch, because the resource manager is looked up again after the
        // relaunch. The exact sum below holds only if each outcome is counted once.
        Game().ItemResourceManager->OnResourceOutcome.Subscribe(Game(),
                                                                [&](auto, int amount, auto) { spent += amount; });
        drive::PlayUntil(Driver, [=](const drive::View&) { return Level().CompletedStickersCount() >= completed; });
    };
    playUntil(5);
    Driver.Relaunch();
    Driver.Ready();
    playUntil(12);

    // Twelve stickers take 8 pieces each, 96 in all. Twenty were given and the 3 thrown away must
    // be bought again, which makes 96 - 20 + 3 = 79 energy.
    EXPECT_EQ(spent, 12 * 8 - 20 + Trashed);
    // The 20 given less 3 trashed, plus 79 bought, are exactly the 96 pieces that the level uses
    // up, so no piece may be left over.
    EXPECT_EQ(Board().CountFieldObjects(), 0);
    EXPECT_EQ(Driver.Events("completed_sticker_in_pack").size(), 4u);
    EXPECT_TRUE(Driver.WaitUntil([&] { return Driver.See().Shows("STICK"); }, 5));
}

TEST_F(BoardTest, AFullPileFallsAsleepBelowTheHudAndIsTheSameAfterARelaunch) {
    Driver.Wait(2);
    // With the opening twenty, 25 more would make 45. The count of 40 expected below shows that
    // the board stops taking stickers at its limit.
    for (int i = 0; i < 25; ++i) {
        Items().SpawnStickerAndRecalc(Level().Id(), false, false, {}, 0, ItemResourceType::Energy);
        Driver.Wait(0.1);
    }
    ASSERT_TRUE(Driver.WaitUntil(IsAtRest, 12));
    ExpectAllInTheWell();
    const auto before = Driver.See().Items;
    ASSERT_EQ(before.size(), 40u);

    Driver.Relaunch();
    Driver.Ready();
    Driver.Wait(3);
    const auto after = Driver.See().Items;
    // Fatal, because the loop below reads both lists by the same index.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // In the driver's view y grows downwards, so a larger value lies lower on the screen.
        EXPECT_GT(before[i].Centre.y, 500);
        // Compares entry by entry, so the relaunch has to bring the stickers back in the same
        // order, not merely the same set.
        EXPECT_EQ(after[i].Index, before[i].Index);
        EXPECT_LT(glm::distance(after[i].Centre, before[i].Centre), 40)
            << "More than the pile gives as it takes its weight";
    }
}

TEST_F(BoardTest, ADropMergesWithTheNearestEqualStickerInReachAndElseReturns) {
    const auto stickers = Lay({Of(0), Of(1), Of(0), Of(0, 1)});
    const Ref<Sticker> carried = stickers[0], equal = stickers[2], cardboard = stickers[3];
    // Belongs to the sticker that is dropped on. A merge changes that one in place and removes the
    // carried one, so this reference stays good through both merges below.
    const SpriteRenderer& art = equal->Visual().MainRenderer->Renderer();

    // Three ways to miss: another sticker index, the same index one step further on, and an equal
    // sticker that lies 2.3 units from the drop.
    for (const Vec3& miss : {stickers[1]->Position(), cardboard->Position(), equal->Position() + Vec3(0, 2.3f, 0)}) {
        Drop(carried, miss);
        Driver.Wait(0.7);
        ASSERT_TRUE(carried);
        EXPECT_FALSE(carried->IsDragging() || carried->DragStickerVisual()->IsActiveAndEnabled());
    }
    for (const Ref<Sticker>& sticker : stickers)
        EXPECT_EQ(sticker->Visual().VisualAnimationTransform().LocalScale().x, 1);

    // At 1.9 units the same pair merges, so the reach ends somewhere between 1.9 and 2.3.
    Drop(carried, equal->Position() + Vec3(0, 1.9f, 0));
    EXPECT_FALSE(carried);
    EXPECT_EQ(art.Looks.Finish, Finish::Cardboard);

    // Both are at step 1 by now: one was laid so and the other was raised by the merge above.
    // Their merge gives step 2, which shows the coloured sprite without the cardboard finish.
    Drop(cardboard, equal->Position());
    EXPECT_EQ(art.Looks.Finish, Finish::Plain);
    EXPECT_EQ(art.GetSprite(), Level().Level->StickerVisuals[0].Colored);
}

TEST_F(BoardTest, ADragEndsWithASecondFingerOrWithItsSticker) {
    const auto stickers = Lay({Of(0), Of(1), Of(2), Of(2)});
    PickUp(stickers[0]);
    // Pressed on an empty part of the screen, so it is the mere presence of a second pointer that
    // ends the drag, not what it touches.
    Driver.Down(2, At({3, 5, 0}));
    Driver.Wait(0.7);
    EXPECT_FALSE(stickers[0]->IsDragging());
    // Both pointers go up before the next part, which presses pointer 1 again.
    Driver.Up(2);
    Driver.Up(1);

    PickUp(stickers[1]);
    // The sticker vanishes under the pressed pointer, and the move and release that follow then
    // have nothing to carry.
    stickers[1]->DestroySticker();
    Driver.Move(1, At({1, 1, 0}));
    Driver.Up(1);
    // An ordinary merge afterwards shows that the lost sticker did not leave the input stuck in a
    // drag.
    Drop(stickers[2], stickers[3]->Position());
    EXPECT_EQ(stickers[3]->Id().StickerSpriteIndex, 1);
}

TEST_F(BoardTest, AResourceStickerPaysMoreThanItsPartsAndStopsAtItsLastStep) {
    const StickerId sack{.StickerType = StickerType::Energy, .StickerSpriteIndex = 3};
    const auto stickers = Lay({sack, sack, {.StickerType = StickerType::Energy, .StickerSpriteIndex = 9}});
    const auto medal = stickers[1].As<ClickablePickable>();
    // Has to be read before the drop, since the merge raises this same object from 3 to 4.
    const int rewardOfOne = medal->GetRewardCount();
    Drop(stickers[0], medal->Position());
    EXPECT_GT(medal->GetRewardCount(), 2 * rewardOfOne);
    // The third sticker was laid with 9, far past the last step. It pays as much as the one at 4,
    // so a step beyond the end counts as the last one.
    EXPECT_EQ(stickers[2].As<ClickablePickable>()->GetRewardCount(), medal->GetRewardCount());

    // A sticker at its last step has nothing to merge with, so pressing and moving must not pick
    // it up.
    Driver.Down(1, At(medal->Position()));
    Driver.Move(1, At({0, 3, 0}));
    EXPECT_FALSE(medal->IsDragging());
    Driver.Up(1);
}

TEST_F(BoardTest, ASpawnNeverComesAtAStepThatCouldNotMerge) {
    Lay({});
    // Asks for step 3, where the last step that can still merge is 2, and the spawn is brought
    // down to that.
    Items().SpawnStickerAndRecalc(Level().Id(), false, false, {}, 3, ItemResourceType::Energy);
    EXPECT_EQ(Board().GetAllStickers().at(0)->Id().StickerSpriteIndex, 2);
}

TEST_F(BoardTest, ACardsTapAndAStickersArrivalAtItsCardAreFeltAsTenderTaps) {
    drive::RelaunchWithSave(Driver, [](CoreProperties& save) { save.VibrationsEnabled = true; });
    constexpr std::pair<float, float> Tender{0.08f, 0.25f};
    constexpr std::pair<float, float> Light{0.2f, 0.8f};
    // Empties the driver's list as it reads it, so each call returns the pulses since the call
    // before.
    const auto felt = [&] {
        std::vector<std::pair<float, float>> kinds;
        for (const engine::Vibration& pulse : std::exchange(Driver.Vibrations(), {}))
            kinds.emplace_back(pulse.Amplitude, pulse.Frequency);
        return kinds;
    };
    const LevelCardView& card = *Game().UIHolder->GamePanel->CartLevelPanels.front();
    Driver.Wait(3);
    // Called for its side effect: it throws away the pulses of the launch, which would otherwise
    // count towards the tap.
    felt();
    Driver.Tap(Driver.See().Button(card.Node().Name())->Centre);
    EXPECT_THAT(felt(), testing::ElementsAre(Tender)) << "The tap";

    // One short of the number of steps, so that merging two of these completes the sticker and
    // sends it to its card.
    const int last = Level().GetCurrentStickerSteps(0) - 1;
    const auto pair = Lay({Of(0, last), Of(0, last)});
    felt();
    Drop(pair[0], pair[1]->Position());
    Driver.Wait(3);
    EXPECT_THAT(felt(), testing::ElementsAre(Tender, Light, Tender)) << "Picked up, completed, arrived";
}

TEST_F(BoardTest, ADamagedSaveLosesOnlyTheEntriesThatMeanNothing) {
    const StickerId unknownLevel{StickerType::Regular, {LevelId::Ocean, 7}};
    // Levels that this launch does not build: one outside the play window, and that of an event switched off with no
    // run left unfinished.
    const StickerId unbuiltLevel{StickerType::Regular, {LevelId::Wedding, 0}};
    const StickerId endedRun{StickerType::Regular, {LevelId::Wedding, 0}, 0, 0, EventName::DeliveryMapEvent};
    // Each entry breaks one thing. Ocean has twelve stickers, so -1 and 12 lie just outside its
    // indexes 0 to 11, and step 3 lies just past the last step, 2. The rest name a level, type or
    // number that has nothing behind it.
    const std::vector<StickerId> meaningless = {Of(-1),
                                                unbuiltLevel,
                                                endedRun,
                                                Of(12),
                                                Of(0, -1),
                                                Of(0, 3),
                                                Of(0, INT_MAX),
                                                unknownLevel,
                                                {},
                                                {.StickerType = StickerType::ColorSphere},
                                                {.StickerType = StickerType::Puzzle, .StickerIndex = 99},
                                                {.StickerType = StickerType::Hard, .StickerSpriteIndex = 99}};
    const StickerId sound = Of(4, 1);
    drive::RelaunchWithSave(Driver, [&](CoreProperties& save) {
        // The position is absurd but the id is good. Such an entry must be kept, since the sticker
        // itself can still be made.
        save.GameField.StickersInField = {{sound, {3e30f, 0, 0}}};
        for (const StickerId& id : meaningless)
            save.GameField.StickersInField.push_back({id, {}});
        // Loot boxes that carry a sticker's type; the count of one item below shows that they are
        // not made either.
        save.GameField.LootBoxesInField = {{{ItemType::RegularSticker}, {}}, {{ItemType::HardSticker}, {}}};
    });
    Driver.Wait(3);
    ASSERT_EQ(Driver.See().Items.size(), 1u);
    EXPECT_EQ(Board().GetAllStickers().at(0)->Id(), sound);
    // Going away makes the game write its save, which is then read to see that the dropped entries
    // are gone from it.
    Driver.Away(1);
    ASSERT_EQ(Save().GameField.StickersInField.size(), 1u) << "What is not made leaves the save";
    EXPECT_EQ(Save().GameField.StickersInField[0].StickerId, sound);
}

TEST_F(BoardTest, ASaveOfFarMoreObjectsThanABoardHoldsRestoresOnlyAFewOfEachKind) {
    // A board holds some forty; a damaged save of a few thousand held the launch up for minutes. No kind may be left
    // out whole because another filled the bound: the color spheres come after the other items that are not read.
    constexpr std::size_t Most = ItemManager::MostRestoredObjects;
    // Far apart, so that the few that come back do not burst out of the well.
    const auto place = [](std::size_t i) { return PositionProperties{-4.0f + static_cast<float>(i % 9), 2.0f * i, 0}; };
    // The helper spreads the places over nine columns, two units higher each time: place 10 is x =
    // -4 + 1 = -3 and y = 20.
    drive::RelaunchWithSave(Driver, [&](CoreProperties& save) {
        GameFieldProperties& field = save.GameField;
        // Goes past the bound in each list, so that each has something to cut off.
        for (std::size_t i = 0; i < Most + 44; ++i) {
            // Stickers take the even places and rewarded items the odd ones, so no two of them
            // start on the same spot.
            field.StickersInField.push_back({Of(0), place(2 * i)});
            field.RewardedItemsInField.push_back({{ItemResourceType::Energy, 5, 100}, place(2 * i + 1)});
            field.OtherItemsInField.push_back({ItemType::Rope, {}});
        }
        // Put behind more ropes than the bound allows. If the ropes were counted, these three
        // would be cut off.
        field.OtherItemsInField.insert(field.OtherItemsInField.end(), 3, {ItemType::ColorSphere, {0, 1, 0}});
    });
    Driver.Wait(1);
    for (const auto& [type, count] : {std::pair{ItemType::RegularSticker, Most},
                                      {ItemType::RewardVideoItem, Most},
                                      {ItemType::ColorSphere, std::size_t{3}}})
        EXPECT_EQ(Board().CountOf(type), static_cast<int>(count)) << fmt::format("{}", type);
    Driver.Away(1);
    // The entries over the bound are not kept for later: the next save holds just what was
    // restored.
    EXPECT_EQ(Save().GameField.StickersInField.size(), Most);
    EXPECT_EQ(Save().GameField.RewardedItemsInField.size(), Most);
}

TEST_F(BoardTest, ASavePointSweepsAwayWhatFellOffSoThatTheCardGivesItAgain) {
    const auto stickers = Lay({Of(0, 2), Of(1)});
    // Moved straight to a point far below the row at -4.6, as if it had slipped out of the well.
    stickers[0]->Node().SetPosition({0, -26});
    Driver.Away(1);
    EXPECT_EQ(Save().GameField.StickersInField.size(), 1u);
    // A sticker at step 2 stands for four pieces. Once it is swept away none of the eight for
    // index 0 is on the board, so the card can give all eight again.
    EXPECT_EQ(Level().AvailableToSpawn.at(0), 8);
}

TEST_F(BoardTest, ADueDropFliesOutOfAMergeAndAnUnusableTableKeepsItDue) {
    constexpr int Due = 1000;
    drive::RelaunchWithLevelsCompleted(Driver, 2, [](CoreProperties& save) {
        save.EnergyTutorialStage = 3;
        save.MergeCounter = Due;
    });
    // Changes the loaded settings in place, so a new table takes effect at the next merge without
    // a relaunch.
    auto& table = const_cast<Params&>(drive::Core().ConfigParams()).ItemDropSetup.ItemDropConfigs;
    // Replaces the whole table with one row and then makes a single merge, so the outcome depends
    // on that row alone.
    const auto mergeWith = [&](ItemDropConfig row) {
        table = {row};
        const auto pair = Lay({Of(0), Of(0)});
        Drop(pair[0], pair[1]->Position());
    };
    for (const ItemDropConfig& row : {ItemDropConfig{ItemType::HardSticker, false, 0},
                                      {ItemType::RegularSticker, false, 1},
                                      {ItemType::Stone, false, 1}}) {
        mergeWith(row);
        // The merge is still counted but the drop is not spent, so it stays due for the next merge
        // with a usable table.
        EXPECT_GT(Save().MergeCounter, Due);
    }

    // The last member, 2, is the step at which the gems appear, as the id checked below shows.
    mergeWith({ItemType::HardSticker, false, 1, 2});
    EXPECT_EQ(Save().MergeCounter, 0);
    Driver.Wait(4);
    // The drop joined the board after the merged pair, so it is the last in the list.
    const Ref<Sticker> gems = Board().GetAllStickers().back();
    EXPECT_EQ(gems->Id(), (StickerId{.StickerType = StickerType::Hard, .StickerSpriteIndex = 2}));
    EXPECT_LT(gems->Position().y, -3);
    EXPECT_EQ(gems->Node().LocalScale(), Vec3(1));
}

// The idle hint drags the first sticker that has an equal onto whichever of its equals lies far enough away, and clear
// enough of the sides, for the drag to read as one; onto the nearest equal at the edge only when it has no other.
TEST_F(BoardTest, TheMergeHintShowsAPairThatReadsAsADrag) {
    struct Case {
        std::vector<std::pair<int, float>> laid; // sticker index and x, in world units
        std::pair<int, int> shown;               // which of them the hand drags between
    };
    // In the first row the nearest equal is 1.2 units away, too close to read as a drag, so the
    // one at 3 is shown instead. In the second there is no other equal. In the third the pair of
    // index 1 lies 4 units apart, yet the first sticker with an equal still decides.
    const Case cases[] = {{{{0, -2.2f}, {0, -1}, {1, 0.5f}, {0, 3}}, {0, 3}},
                          {{{0, -2.2f}, {0, -1}, {1, 1}}, {0, 1}},
                          {{{0, -4.4f}, {0, -3.2f}, {1, -2}, {1, 2}}, {0, 1}}};
    const SceneNode& hand = Game().UIHolder->TutorialGameFinger->Node().FindInChildren<TutorialFinger>()->Node();
    for (const Case& each : cases) {
        Driver.Wait(2);
        for (const Ref<Sticker>& sticker : Board().GetAllStickers())
            sticker->DestroySticker();
        // The hint for the previous row must be gone first, or the wait for the new one would
        // succeed at once on the old hand.
        ASSERT_TRUE(Driver.WaitUntil([] { return !ShowsHint(); }, 3));
        for (const auto& [index, x] : each.laid)
            Items().SpawnStickerOnPosition(Of(index), {x, -4.6f, 0});
        ASSERT_TRUE(Driver.WaitUntil(ShowsHint, 8));
        // Start at the opposite edges, so the first frame already replaces both.
        float left = Screen::Width, right = 0;
        for (int frame = 0; frame < 150; ++frame) {
            Driver.RunFrames(1);
            left = std::min(left, hand.Position().x);
            right = std::max(right, hand.Position().x);
        }
        const std::vector<Ref<Sticker>> stickers = Board().GetAllStickers();
        const float from = At(stickers.at(each.shown.first)->Position()).x;
        const float to = At(stickers.at(each.shown.second)->Position()).x;
        // Compares the ends of the hand's path without regard to direction, so a drag from either
        // sticker to the other passes.
        EXPECT_NEAR(left, std::min(from, to), 20);
        EXPECT_NEAR(right, std::max(from, to), 20);
    }
}

TEST_F(BoardTest, AMonkeyLosesNoSticker) {
    // Created before the first round so that it covers all five; what it gathered is counted once
    // at the end.
    const support::LogCapture log;
    for (int round = 0; round < 5; ++round) {
        drive::PlayLikeAMonkey(Driver, 60);
        Driver.Ready();
        ExpectAllInTheWell();
    }
    EXPECT_EQ(log.Count("out of bounds"), 0);
}

} // namespace
