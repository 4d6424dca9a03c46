/*
 * Checks a statistics service that counts into the save it is built on. One listener on four
 * signals writes to one list, so the test sees both what a signal carries and the order across
 * signals.
 */
#include "game/core/stats/StatsService.h"

#include <gmock/gmock.h>

#include "engine/json/JsonMapping.h"

namespace game {
namespace {

TEST(StatsServiceTest, CountsIntoTheSaveAndTellsOfEachChange) {
    StatsProperties saved;
    StatsService stats(saved);
    std::vector<std::string> told;
    const auto listen = [&](auto key, std::int64_t value) { told.push_back(fmt::format("{} {}", key, value)); };
    stats.OnActionUpdated.Subscribe(stats, listen);
    stats.OnPlantPlanted.Subscribe(stats, listen);
    stats.OnResourceSold.Subscribe(stats, listen);
    stats.OnMaxPlantLevelUpdated.Subscribe(stats, listen);

    // No other call touches UseHook, yet the saved JSON below holds it with a zero, ahead of
    // MergeSticker.
    EXPECT_EQ(stats.GetValueForStat(UserAction::UseHook), 0);
    for (int round = 0; round < 2; ++round) {
        stats.AddValueForStat(UserAction::MergeSticker, 5);
        stats.PlantPlanted(ItemResourceType::Tomato, 1);
        stats.ResourceSold(ItemResourceType::Wheat, 3);
        stats.TrySetMaxPlantLevel(FarmResourceType::PlantWheat, 0);
    }
    stats.PlantPlanted(ItemResourceType::Carrot, 4);

    // Actions report the amount added, 5 both times, while plants and sales report the new total,
    // such as 3 then 6 for Wheat. Level 0 is told as 1, and setting it again tells nothing.
    EXPECT_THAT(told, testing::ElementsAre("MergeSticker 5", "Tomato 1", "Wheat 3", "PlantWheat 1", "MergeSticker 5",
                                           "Tomato 2", "Wheat 6", "Carrot 4"));
    EXPECT_EQ(stats.GetAllPlantedStat(), 6);
    EXPECT_EQ(ToJsonText(saved.UserActionCounts), R"({"UseHook":0,"MergeSticker":10})");
}

} // namespace
} // namespace game
