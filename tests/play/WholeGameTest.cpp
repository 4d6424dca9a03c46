#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/GameProbe.h"
#include "drive/Staging.h"
#include "engine/json/Json.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreProperties.h"
#include "support/LogCapture.h"

namespace {

using namespace game;

struct Run {
    const char* Remote;
    int Levels;
};

/// What the game paid for, by the causes that its resource analytics name.
std::set<std::string> PaidBy(const drive::Driver& player) {
    constexpr std::size_t Movement = 5;
    std::set<std::string> causes;
    for (const Json& event : player.Events("resource_movement")) {
        const Json movement = Json::Parse(event[Movement].AsString());
        if (movement["move"].AsString() == "income")
            causes.insert(movement["source"].AsString());
    }
    return causes;
}

/// The bot has taken part in every feature that the remote configuration switches on.
void ExpectEveryFeatureUsed(const drive::Driver& player) {
    const CoreProperties& save = drive::Core().Save();
    const CollectionsProperties& album = save.CollectionsProperties;
    ASSERT_FALSE(album.Collections.empty());
    EXPECT_GE(album.DefaultPackOppenedCount + album.GoldPackOppenedCount, 2);
    EXPECT_FALSE(album.Collections.front().StickedStickersIds.empty());

    const auto& actions = save.StatsProperties.UserActionCounts;
    for (const UserAction farming : {UserAction::UseHook, UserAction::MergePlant, UserAction::CompleteOrder})
        EXPECT_GT(actions.ValueOr(farming, 0), 0) << fmt::format("{}", farming);
    EXPECT_FALSE(save.StatsProperties.PlantCounts.empty());

    EXPECT_GT(save.OfferProperties.TreasureTrailProperties.CountPurchasedProducts, 0);
    EXPECT_GE(save.QuestProperties.CompletedQuests.size(), 3u);

    const auto runsOf = [&](EventName name) {
        return save.EventsProperties.Events |
               std::views::filter([=](const auto& run) { return run.EventName == name; });
    };
    const bool delivered = save.DeliveryEventProperties.CountSendPackStickers > 0 ||
                           std::ranges::any_of(runsOf(EventName::DeliveryMapEventV2), &EventProperty::Finished);
    EXPECT_TRUE(delivered);
    EXPECT_TRUE(std::ranges::any_of(runsOf(EventName::SceneMapEvent),
                                    [](const auto& run) { return !run.BattlePass.ClaimedFreeRewards.empty(); }));

    // A puzzle's progress goes with its event, so its pay is the witness.
    EXPECT_THAT(PaidBy(player), testing::IsSupersetOf({"albumsetreward", "farmorder", "treasuretrailoffer",
                                                       "puzzlereward", "questpanel", "eventbattlepass"}));
}

class WholeGame : public testing::TestWithParam<Run> {};

TEST_P(WholeGame, TheBotPlaysFromAFreshSave) {
    const support::LogCapture errors(engine::LogLevel::Error);
    drive::Driver player({.Host = {.Remote = GetParam().Remote}});
    drive::PlayLevels(player, GetParam().Levels);
    EXPECT_EQ(player.Errors(), 0);
    const std::string_view remote = GetParam().Remote;
    // The variants' reload multiplier reports each reload of an event's card, which has no place in the level order.
    if (remote != "variants") {
        EXPECT_THAT(errors.Lines, testing::IsEmpty());
    }
    if (remote == "everything-on")
        ExpectEveryFeatureUsed(player);

    // What was played comes back whole from the written save; a quest that was done meanwhile is counted at start.
    const Json before = player.Save();
    const std::vector<Guid> quests = drive::Core().Save().QuestProperties.CompletedQuests;
    player.Relaunch();
    player.Ready();
    EXPECT_EQ(drive::GameProbe::CompletedLevels(), GetParam().Levels);
    const Json after = player.Save();
    for (const char* kept : {"collectionsProperties", "eventsProperties", "statsProperties", "farmField"})
        EXPECT_EQ(after[kept], before[kept]) << kept;
    EXPECT_THAT(drive::Core().Save().QuestProperties.CompletedQuests, testing::IsSupersetOf(quests));
    EXPECT_EQ(player.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Configurations, WholeGame,
                         testing::Values(Run{"none", 12}, Run{"variants", 12}, Run{"everything-on", 12},
                                         Run{"everything-on", 30}),
                         [](const testing::TestParamInfo<Run>& run) {
                             std::string name = fmt::format("{}_{}_levels", run.param.Remote, run.param.Levels);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
