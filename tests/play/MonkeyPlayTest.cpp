/*
 * Puts 5000 monkey actions through the game in each of three configurations, then has the bot
 * finish a level, so a game left stuck fails even if it logged no error.
 */
#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/Staging.h"

namespace {

/// A short run of what scripts/endure plays a million actions of.
constexpr int Actions = 5000;
constexpr int LateLevels = 12;

struct MonkeyCase {
    std::string Remote;
    bool IsLate = false;
    std::uint64_t Seed = 1;
};

class MonkeyPlay : public testing::TestWithParam<MonkeyCase> {};

TEST_P(MonkeyPlay, BreaksNothingAndTheBotCanStillFinishALevel) {
    const MonkeyCase& run = GetParam();
    // The seed belongs to the case, so a failing case can be run again with the same one.
    drive::Driver player({.Host = {.Remote = run.Remote}, .Seed = run.Seed});
    if (run.IsLate)
        drive::RelaunchWithLevelsCompleted(player, LateLevels);
    player.Ready();
    drive::PlayLikeAMonkey(player, Actions);
    drive::PlayLevels(player, 1);
    EXPECT_EQ(player.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Configurations, MonkeyPlay,
                         testing::Values(MonkeyCase{"none", false, 1}, MonkeyCase{"everything-on", true, 2},
                                         MonkeyCase{"variants", true, 3}),
                         [](const testing::TestParamInfo<MonkeyCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, hence the erased hyphen: "everything-on" played late becomes
                             // "everythingonLate".
                             std::string name = info.param.Remote + (info.param.IsLate ? "Late" : "New");
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
