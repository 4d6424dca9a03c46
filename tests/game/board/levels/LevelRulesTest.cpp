/*
 * Tests the rules of a single level on a made-up one whose stickers have nothing but an index. A
 * sticker at step n is worth 2^n base stickers, and a board is a list of sticker ids from which
 * the model recalculates what is still to be dealt. Make builds the model from the shared Record,
 * Config and Flags, so tests set those first. The model also writes to Record, which is how
 * chapters and repairs are checked.
 */
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/MergeCalculator.h"
#include "game/sdk/YebKit.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class LevelRulesTest : public support::EngineTest {
protected:
    // Replaces the model of the last call, so a reference returned earlier is no longer valid.
    // Each entry of chapters is the index of the last sticker in that chapter.
    LevelSceneParametres& Make(int stickers, std::vector<int> chapters = {}, std::optional<int> number = 0) {
        auto level = std::make_shared<Level>();
        level->ChapterEndIndices = std::move(chapters);
        for (int index = 0; index < stickers; ++index)
            level->StickerVisuals.emplace_back().Index = index;
        _model.emplace(level, Record, Config, nullptr, number).RecalculateRuntimeData({}, {});
        return *_model;
    }

    StickerId On(int index, int step) const { return {StickerType::Regular, Record.Id, index, step}; }

    // The board replaces the one before it. A refusal to spawn shows as an empty basket.
    std::vector<int> Basket(std::vector<StickerId> board) {
        _model->RecalculateRuntimeData(board, {});
        std::vector<int> basket;
        _model->TryGetStickersToSpawn(basket);
        return basket;
    }

    YebKitGameConfig& Flags = const_cast<YebKitGameConfig&>(YebKit::gameConfig());
    LevelProperties Record{.Id = {LevelId::Ocean, 1}};
    LevelConfig Config;

private:
    std::optional<LevelSceneParametres> _model;
};

// A tier reads as steps and then the number of stickers that get them: {5, 2} and {4, 2} give two
// fives and two fours among eight stickers, the rest staying at 3. Tiers asking for 5 + 4 = 9 of
// eight stickers are dropped, and so are 31 steps, since 2^31 does not fit an int.
TEST_F(LevelRulesTest, StepsFollowTheFlagsAndSurviveBadConfiguration) {
    struct Case {
        int Tiered, Boss;
        bool Event;
        int Steps;
        std::vector<StickerStepsParams> Tiers;
        std::string Expected;
    };
    const Case cases[] = {
        {0, 0, false, 5, {{4, 2}}, "33333333"},         {0, 1, false, 5, {{4, 2}}, "55555555"},
        {1, 1, false, 5, {{5, 2}, {4, 2}}, "34353435"}, {1, 0, false, 5, {{4, 2}, {4, 5}}, "33343334"},
        {1, 0, false, 5, {{4, 5}, {5, 4}}, "33333333"}, {1, 0, false, 5, {{31, 8}}, "33333333"},
        {1, 0, true, 6, {{4, 2}}, "66666666"},          {0, 1, false, 0, {}, "33333333"},
    };
    for (const Case& each : cases) {
        Flags.enable_steps_stickers_levels = each.Tiered;
        Flags.enable_boss_steps_levels = each.Boss;
        Config = {.CurrentSteps = each.Steps, .StickerStepsParams = each.Tiers, .IsEventLevel = each.Event};
        const LevelSceneParametres& level = Make(8);
        std::string steps;
        // Targets are powers of two, so the count of trailing zero bits gives back the steps: 32
        // becomes 5.
        for (const auto& [index, target] : level.TargetBaseStickersOnLevel)
            steps += std::to_string(std::countr_zero(static_cast<unsigned>(target)));
        EXPECT_EQ(steps, each.Expected);
        // Index 8 is one past the last sticker and gets the default of 3, whatever the case has
        // set.
        EXPECT_EQ(level.GetCurrentStickerSteps(8), 3);
    }
    EXPECT_EQ(Log.Count("boss level disabled"), 1);
    EXPECT_THROW(MergeCalculator::GetBaseStickersCountByStep(-1), std::out_of_range);
}

TEST_F(LevelRulesTest, OnlyThisPlayThroughsSoundStickersCountAlsoInsideStones) {
    LevelSceneParametres& level = Make(3);
    // Sticker 0 has 4 + 1 of its 8 on the board, so 3 are left. Nothing given for sticker 1
    // counts, because of a bad step, another type or another loop, so it keeps all 8. Sticker 2
    // has 2 inside a stone, which leaves 6.
    const std::vector<StickerId> board = {On(0, 2),
                                          On(0, 0),
                                          On(1, -1),
                                          On(1, 99),
                                          {StickerType::Energy, Record.Id, 1, 1},
                                          {StickerType::Regular, {LevelId::Ocean, 0}, 1, 1}};
    level.RecalculateRuntimeData(board, std::vector{On(2, 1)});
    EXPECT_EQ(level.AvailableToSpawn, (std::map<int, int>{{0, 3}, {1, 8}, {2, 6}}));

    // Once locked, the empty board no longer changes the numbers; otherwise sticker 0 would be
    // back at 8.
    level.Lock();
    level.RecalculateRuntimeData({}, {});
    EXPECT_EQ(level.AvailableToSpawn.at(0), 3);
}

TEST_F(LevelRulesTest, TheBasketGrowsByOneWhenNearlyEmptyAndKeepsToTheChapter) {
    Make(6);
    EXPECT_THAT(Basket({}), ElementsAre(0, 1, 2));
    // Stickers 0, 1 and 2 have 2 + 2 + 5 = 9 left to deal, and the basket stays at three. On the
    // next board sticker 2 has 4 left, which makes 8, and sticker 3 joins.
    EXPECT_THAT(Basket({On(0, 2), On(0, 1), On(1, 2), On(1, 1), On(2, 1), On(2, 0)}), ElementsAre(0, 1, 2));
    EXPECT_THAT(Basket({On(0, 2), On(0, 1), On(1, 2), On(1, 1), On(2, 2)}), ElementsAre(0, 1, 2, 3));

    // The chapters hold stickers 0 to 1 and 2 to 5. The basket doesn't reach into the second
    // chapter, not even when the first is complete, until NextChapter is called.
    LevelSceneParametres& level = Make(6, {1, 5});
    EXPECT_THAT(Basket({}), ElementsAre(0, 1));
    level.OnStickerCompleted(On(0, 3));
    level.OnStickerCompleted(On(1, 3));
    EXPECT_THAT(Basket({}), ElementsAre());
    EXPECT_TRUE(level.GetChapterController().ChapterIsComplete());
    level.NextChapter();
    EXPECT_THAT(Basket({}), ElementsAre(2, 3, 4));
    EXPECT_EQ(Record.Chapter, 1);

    // A saved chapter out of range is moved to the nearest real one: -4 to the first, 99 to the
    // last.
    for (const auto& [saved, lastIndex] : {std::pair{-4, 1}, {99, 5}}) {
        Record.Chapter = saved;
        EXPECT_EQ(Make(6, {1, 5}).GetChapterController().GetCurrentChapterLastIndex(), lastIndex);
    }
    EXPECT_EQ(Make(6, {5}).GetChapterController().GetChapterProgress(), 0);
}

TEST_F(LevelRulesTest, ALevelDealsExactlyWhatItNeedsAndNothingThatCannotMerge) {
    LevelSceneParametres& level = Make(5);
    std::vector<StickerId> board;
    int step = 0;
    // The call also sets step. Each sticker dealt goes on the board before the next is asked for,
    // so the loop ends when all five stickers have their 8 base stickers.
    while (const LevelSticker* next = level.GetWeightedAvailableSticker(step, static_cast<int>(board.size() % 5))) {
        // Step 3 would be a finished sticker, with nothing left to merge it with.
        EXPECT_LT(step, 3);
        board.push_back(On(level.GetStickerPrefabIndex(*next), step));
        level.RecalculateRuntimeData(board, {});
    }
    EXPECT_EQ(level.BaseStickersOnField, level.TargetBaseStickersOnLevel);
    EXPECT_EQ(Log.Count("all stickers are used"), 1);
}

TEST_F(LevelRulesTest, ReloadsRepeatOrHoldAndLengthenWithTheLevelNumber) {
    Config = {.CountStickersToReload = 2, .TimeReloadsStickers = {10, 60}};
    // Both times have been used by the third reload. With repeats on it starts over at 10; with
    // them off it stays at 60.
    for (const auto& [repeats, third] : {std::pair{1, 10}, {0, 60}}) {
        Flags.enable_repeat_level_reloads = repeats;
        LevelSceneParametres& level = Make(1);
        for (const int seconds : {10, 60, third}) {
            level.IncrementStickerToReload();
            EXPECT_FALSE(level.IsReloadStickerLevel);
            level.IncrementStickerToReload();
            EXPECT_TRUE(level.IsReloadStickerLevel);
            EXPECT_EQ(level.GetCurrentTimeReload(), seconds);
            level.CompletedReloadCart();
        }
    }
    Flags.enable_level_reloads_multiplier = 1;
    // The factor goes from 1 up to 2 and stays there: with the end at 25, level 15 gives 10 × 1.5
    // = 15 and level 99 gives 20. With the end at 5, level 4 still has 10 and level 5 has the full
    // 20.
    for (const auto& [end, number, seconds] :
         {std::tuple{25, 0, 10}, {25, 15, 15}, {25, 99, 20}, {5, 4, 10}, {5, 5, 20}}) {
        Flags.level_reloads_endLevel = end;
        EXPECT_EQ(Make(1, {}, number).GetCurrentTimeReload(), seconds);
    }
    // Without a level number the time is not lengthened.
    EXPECT_EQ(Make(1, {}, std::nullopt).GetCurrentTimeReload(), 10);
}

TEST_F(LevelRulesTest, RecordsOfAnotherVersionOfTheLevelAreRepaired) {
    // Sticker 7 does not exist in a level of three, so it must leave the picture, while 1 keeps
    // its place.
    Record.CompletedStickers = {0, 1, 7};
    Record.StickerInPicture = {7, 1};
    Make(3);
    EXPECT_TRUE(Record.CompletedLevel && !Record.CompletedPicture);
    EXPECT_THAT(Record.StickerInPicture, ElementsAre(1));

    // A finished picture wins over the list: all four stickers then count as completed, and the
    // missing ones are added in index order behind the 1 already placed.
    Record.CompletedPicture = true;
    EXPECT_EQ(Make(4).CompletedStickersCount(), 4);
    EXPECT_THAT(Record.StickerInPicture, ElementsAre(1, 0, 2, 3));
}

} // namespace
} // namespace game
