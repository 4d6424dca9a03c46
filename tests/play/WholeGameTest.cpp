#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/GameProbe.h"
#include "drive/Staging.h"
#include "engine/json/Json.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreProperties.h"
#include "support/LogCapture.h"

namespace {

using namespace game;

struct Run {
    const char* Remote;
    int Levels;
    /// The errors that the game logs by design in this configuration; any other fails the run.
    std::vector<std::string> Logged{};
};

/// Under the variants the map event has no card of its own, so its completed stickers fly to its button and land on no
/// card, and it drops stickers on after its picture is whole; and the reload multiplier finds no place in the level
/// order for an event's card.
const std::vector<std::string> VariantsLog{
    Logger::Tagged("GamePanel", "CreateEventStickerSpriteDrop"),
    Logger::Tagged("LevelSceneParametres", "cannot spawn sticker: all stickers are used"),
    Logger::Tagged("LevelSceneParametres", "AbsoluteLevelNumber is null"),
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

/// Whether some level of the event has a sticker in its picture.
bool StuckInPicture(const CoreProperties& save, const EventConfig& event) {
    return std::ranges::any_of(save.LevelProperties, [&](const auto& entry) {
        return std::ranges::find(event.LinkedLevels, entry.first.Id) != event.LinkedLevels.end() &&
               !entry.second.StickerInPicture.empty();
    });
}

/// The bot has taken part in every feature: the album, the farm, the trail, the puzzle, the quests and every live event
/// that the remote configuration switches on.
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
    std::set<std::string> paid{"albumsetreward", "farmorder", "treasuretrailoffer", "puzzlereward", "questpanel"};
    for (const EventConfig& event : drive::Core().ConfigParams().EventsSetup.Events) {
        if (!event.Enable)
            continue;
        const std::string name = fmt::format("{}", event.EventName);
        switch (event.EventName) {
        case EventName::SceneMapEvent:
            EXPECT_TRUE(std::ranges::any_of(runsOf(event.EventName), [](const auto& run) {
                return !run.BattlePass.ClaimedFreeRewards.empty();
            })) << name;
            paid.insert("eventbattlepass");
            break;
        case EventName::DeliveryMapEvent:
        case EventName::DeliveryMapEventV2:
            EXPECT_TRUE(save.DeliveryEventProperties.CountSendPackStickers > 0 ||
                        std::ranges::any_of(runsOf(event.EventName), &EventProperty::Finished))
                << name;
            break;
        case EventName::MapEvent: EXPECT_TRUE(StuckInPicture(save, event)) << name; break;
        default: ADD_FAILURE() << "no witness for " << name;
        }
    }

    // A puzzle's progress goes with its event, so its pay is the witness.
    EXPECT_THAT(PaidBy(player), testing::IsSupersetOf(paid));
}

/// Quits and starts the game again at the moment of the quit: the wall clock stands still until the game scene takes
/// input. A relaunch takes a little while, and whatever runs on the wall clock goes on meanwhile as it does while the
/// game is closed, a plant's growth say; with the clock held, what comes back is only what was written.
void RelaunchAtOnce(drive::Driver& player) {
    engine::VirtualClock& clock = player.Clock();
    // Each frame moves the clock on before it runs, so the clock waits one frame's time behind the quit.
    const DateTime held = clock.UtcNow() - TimeSpan::FromSeconds(drive::Driver::FrameSeconds);
    player.Options().AfterFrame = [&clock, held] { clock.SetWallClock(held); };
    player.Relaunch();
    clock.SetWallClock(held);
    player.Ready();
    player.Options().AfterFrame = {};
    clock.ShiftWallClock(drive::Driver::FrameSeconds);
}

class WholeGame : public testing::TestWithParam<Run> {};

TEST_P(WholeGame, TheBotPlaysFromAFreshSave) {
    const support::LogCapture errors(engine::LogLevel::Error);
    drive::Driver player({.Host = {.Remote = GetParam().Remote}});
    drive::PlayLevels(player, GetParam().Levels);
    EXPECT_EQ(player.Errors(), 0);
    EXPECT_THAT(errors.Lines, testing::Each(testing::AnyOfArray(GetParam().Logged)));
    if (std::string_view(GetParam().Remote) != "none")
        ExpectEveryFeatureUsed(player);

    // What was played comes back whole from the written save; a quest that was done meanwhile is counted at start.
    const Json before = player.Save();
    const std::vector<Guid> quests = drive::Core().Save().QuestProperties.CompletedQuests;
    RelaunchAtOnce(player);
    EXPECT_EQ(drive::GameProbe::CompletedLevels(), GetParam().Levels);
    const Json after = player.Save();
    for (const char* kept : {"collectionsProperties", "eventsProperties", "statsProperties", "farmField"})
        EXPECT_EQ(after[kept], before[kept]) << kept;
    EXPECT_THAT(drive::Core().Save().QuestProperties.CompletedQuests, testing::IsSupersetOf(quests));
    EXPECT_EQ(player.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Configurations, WholeGame,
                         testing::Values(Run{"none", 12}, Run{"variants", 12, VariantsLog}, Run{"everything-on", 12},
                                         Run{"everything-on", 30}),
                         [](const testing::TestParamInfo<Run>& run) {
                             std::string name = fmt::format("{}_{}_levels", run.param.Remote, run.param.Levels);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
