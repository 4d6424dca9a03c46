/*
 * Drives the quest chain through the running game and checks the save, the panel and the logged
 * events. Each test calls Configure to write a settings document, which takes effect at the next
 * launch, and then relaunches on a save prepared by an edit. From there it moves quests on by
 * adding to the statistics, by skipping or by real play, and Settle lets the panel finish a
 * completion before the next quest is examined. Relaunch leaves the save as the game wrote it,
 * which the checks on resuming and on paying once depend on.
 */
#include <gmock/gmock.h>
#include <stdexcept>

#include "drive/Bot.h"
#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "engine/base/Global.h"
#include "engine/content/ContentLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/config/Params.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/save/FarmProperties.h"
#include "game/core/stats/StatsService.h"
#include "game/events/quests/QuestExecutor.h"
#include "game/events/quests/QuestPanel.h"
#include "game/events/quests/QuestsLauncher.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using namespace game;

// How many levels are completed before the play-through of every kind of quest; the farm's start
// tutorial must still be at None there.
constexpr int FarmUnlockLevel = 4;

class QuestsTest : public testing::Test {
protected:
    // Runs after the test's body but before the members are destroyed, so Driver can still be
    // asked. A single counted error fails a test whose own expectations all held.
    ~QuestsTest() override { EXPECT_EQ(Driver.Errors(), 0); }

    // These accessors go through drive::Core() on each call, so they stay usable across a
    // relaunch. Don't hold on to a reference from before one.
    static GameManager& Game() { return *drive::Core().GameManager; }
    static CoreProperties& Save() { return drive::Core().Save(); }
    static QuestsLauncher& Launcher() { return *Game().QuestsLauncher; }
    static QuestPanel& Panel() { return *Game().UIHolder->QuestPanel; }
    static StatsService& Stats() { return *Game().StatsService; }
    // Throws when no quest runs, so a test that expected one fails with a message instead of
    // dereferencing null.
    static const Quest& Current() {
        const Quest* quest = Launcher().CurrentQuest();
        if (!quest)
            throw std::runtime_error("No quest is running");
        return *quest;
    }

    /// The count of the quest panel, or of its folded button, such as 3 of 45.
    static std::optional<std::pair<int, int>> ShownCount(const drive::View& view) {
        // The open panel is tried first, then the folded button. If neither holds a readable
        // count, the result is empty.
        for (const char* name : {"Quest panel", "Quest"})
            if (const drive::SeenButton* panel = view.Button(name))
                for (const drive::SeenText& text : view.Texts) {
                    // Twice the distance between the centres is compared with the full size, which
                    // is the same as the distance against half the size. On a panel 300 wide, a
                    // text 120 off centre gives 240 and counts as inside; one 160 off gives 320
                    // and does not.
                    const Vec2 off = glm::abs(text.Centre - panel->Centre) * 2.0f;
                    int done = 0, needed = 0;
                    // Both numbers must be read, so a title or a reward's amount inside the panel
                    // is passed over. "3 / 45" yields 3 and 45.
                    if (off.x <= panel->Size.x && off.y <= panel->Size.y &&
                        std::sscanf(text.Text.c_str(), "%d / %d", &done, &needed) == 2)
                        return std::pair(done, needed);
                }
        return std::nullopt;
    }

    /// From the next launch on, quests and the farm on, with the packaged quests or these.
    void Configure(std::optional<Json> quests = {}, std::optional<Json> endless = {}) {
        // The packaged settings are read through the content library service, so the game has to
        // be up before they are asked for.
        Driver.Ready();
        const Json packaged = Json::Parse(*Service<ContentLibrary>().ReadText("config/default.json"));
        // Both sections start as copies of the packaged ones, so whatever isn't set here keeps its
        // packaged value.
        Json farm = packaged["farmSetup"];
        farm.Set("farmEnable", true);
        Json section = packaged["questsSetup"];
        section.Set("enableQuests", true);
        // Leaving an argument out and passing an empty array differ: the first keeps the packaged
        // quests, the second leaves the chain with none of that sort.
        if (quests)
            section.Set("quests", *quests);
        if (endless)
            section.Set("endlessQuests", *endless);
        // This changes the options for later launches; the game now running keeps the settings it
        // has read.
        Driver.Options().Host.Remote =
            Files.Write("remote.json", R"({"game_settings": {"farm": {"farmSetup": )" + farm.Dump() +
                                           R"(, "questsSetup": )" + section.Dump() + "}}}");
    }

    // Starts with one level completed and the farm open. The edit runs last, so it can override
    // what is set here, and the second's wait lets the quest's panel come up.
    void Begin(const std::function<void(CoreProperties&)>& edit = {}) {
        drive::RelaunchWithLevelsCompleted(Driver, 1, [&](CoreProperties& save) {
            save.FarmProperties.IsFarmOpened = true;
            if (edit)
                edit(save);
        });
        Driver.Wait(1);
    }

    // Unlike Begin, this edits nothing in the save, so what comes back is what the game itself
    // stored.
    void Relaunch() {
        Driver.Relaunch();
        Driver.Ready();
    }

    /// Lets the panel's completion run to its end.
    void Settle() {
        // A wait that runs out after 3 seconds fails nothing here; the caller's expectations
        // decide. The short wait afterwards lets the game run on before the next quest is
        // examined.
        Driver.WaitUntil([] { return Panel().PendingHideReason() == QuestPanel::HideReason::None; }, 3);
        Driver.Wait(0.1);
    }

    std::vector<std::string> Started() const {
        std::vector<std::string> names;
        for (const Json& call : Driver.Events("quest_started"))
            names.push_back(call.Dump());
        return names;
    }

    // The extra members are copied first and the fixed ones set over them, so rewards given in
    // extra would be replaced. The reward of 7 Hard is the number that the payment checks add.
    static Json QuestOf(std::string guid, std::string type, int value, Json extra = Json::Object{}) {
        Json quest = extra;
        quest.Set("guid", std::move(guid));
        quest.Set("type", std::move(type));
        quest.Set("value", value);
        quest.Set("rewards", Json::Array{Json(Json::Object{{"itemType", Json("Hard")}, {"amount", Json(7)}})});
        return quest;
    }

    // Declared before Driver and so destroyed after it: the settings document stays on disk as
    // long as the game may read it.
    support::TempFolder Files;
    drive::Driver Driver;
};

TEST_F(QuestsTest, TheChainRunsInOrderThenTheEndlessQuestsCycleAndARestartResumes) {
    Configure();
    Begin();
    // A copy, since a relaunch reads the configuration anew.
    const QuestsSetup setup = drive::Core().ConfigParams().QuestsSetup;
    // The totals at the end of this test are built on this count, so a change to the packaged
    // chain has to be carried over to them.
    ASSERT_EQ(setup.Quests.size(), 26u);
    ASSERT_TRUE(Launcher().IsLaunched());
    EXPECT_EQ(QuestExtensions::AsVisualString(Current()), "Plant: Tomato 2 (a0e77c3)");

    // Skipping stands in for playing: each skip must bring up the next quest of the list, and a
    // wrong one stops the test at once.
    for (std::size_t i = 0; i < setup.Quests.size(); ++i) {
        ASSERT_EQ(Current().Guid, setup.Quests[i].Guid) << i;
        if (i == 4) {
            // A restart in the middle of a quest resumes it, and reports no new start.
            const std::size_t starts = Driver.Events("quest_started").size();
            // The fifth quest must count merged stickers and need more than 20, or this would
            // complete it before the restart.
            Stats().AddValueForStat(UserAction::MergeSticker, 20);
            Relaunch();
            EXPECT_EQ(Current().Guid, setup.Quests[i].Guid);
            EXPECT_EQ(Driver.Events("quest_started").size(), starts);
            // The cast to a reference throws if the executor is of another type. The 20 merges
            // made before the restart must still be counted after it.
            EXPECT_EQ(dynamic_cast<StatQuestExecutor&>(*Launcher().CurrentExecutor()).CurrentValue(), 20);
        }
        Launcher().SkipCurrentQuest();
        Settle();
    }
    // Two rounds show that the last endless quest is followed by the first one again.
    for (int round = 0; round < 2; ++round)
        for (const Quest& endless : setup.EndlessQuests) {
            ASSERT_TRUE(Current().Endless);
            ASSERT_EQ(Current().Guid, endless.Guid);
            Launcher().SkipCurrentQuest();
            Settle();
        }
    // The index goes on counting over the rounds instead of wrapping: 8 endless quests taken twice
    // give 16.
    EXPECT_EQ(Save().QuestProperties.EndlessQuestIndex, 16);
    // A skipped quest is reported as completed too, so the 26 of the chain and the 16 endless ones
    // all appear.
    EXPECT_EQ(Driver.Events("quest_completed").size(), 26u + 16u);
    // The first endless quest is running for the third time, and its index is 42, not the 26 it
    // had in the first round.
    EXPECT_EQ(Launcher().QuestIndex(Current()), 26 + 16);
}

// A quest bound to a crop or a plant lets news of the others pass; one for any plant counts them all.
TEST_F(QuestsTest, AQuestOfOneCropIgnoresTheOthers) {
    using enum ItemResourceType;
    // Builds the one extra member that ties a quest to a crop or a plant.
    const auto of = [](const char* member, const char* name) { return Json::Object{{member, Json(name)}}; };
    Configure(
        Json::Array{
            QuestOf("00000000-0000-0000-0000-000000000001", "Plant", 1, of("itemResourceType", "Tomato")),
            QuestOf("00000000-0000-0000-0000-000000000002", "SellResource", 1, of("itemResourceType", "Wheat")),
            QuestOf("00000000-0000-0000-0000-000000000003", "ReachPlantLevel", 2, of("farmResourceType", "PlantWheat")),
            QuestOf("00000000-0000-0000-0000-000000000004", "PlantAny", 2)},
        Json::Array{});
    Begin();
    // Other is news that must not complete the running quest, and Own is the news that must.
    struct Case {
        const char* Quest;
        std::function<void()> Other, Own;
    };
    // The order has to match the configured chain, because case i acts on whichever quest is
    // running then.
    const Case cases[] = {
        {"Plant", [] { Stats().PlantPlanted(Wheat, 1); }, [] { Stats().PlantPlanted(Tomato, 1); }},
        {"SellResource", [] { Stats().ResourceSold(Tomato, 1); }, [] { Stats().ResourceSold(Wheat, 1); }},
        {"ReachPlantLevel", [] { Stats().TrySetMaxPlantLevel(FarmResourceType::PlantTomato, 2); },
         [] { Stats().TrySetMaxPlantLevel(FarmResourceType::PlantWheat, 2); }},
        {"PlantAny", [] { Stats().PlantPlanted(Wheat, 1); }, [] { Stats().PlantPlanted(Tomato, 1); }},
    };
    // Before case i there are i completed quests, and Own must make it i + 1. For PlantAny, with a
    // target of 2, the wheat brings it to 1 of 2, so 3 quests stay completed, and the tomato
    // finishes it as the fourth.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cases[i].Other();
        Settle();
        EXPECT_EQ(Save().QuestProperties.CompletedQuests.size(), i) << cases[i].Quest;
        cases[i].Own();
        Settle();
        EXPECT_EQ(Save().QuestProperties.CompletedQuests.size(), i + 1) << cases[i].Quest;
    }
}

// A new farmer's play brings what each kind counts, in this order: the farm's start tutorial plants, harvests and
// hands in its order, orders raise the farm level, which opens the wheat, and the levels go on. Each quest must be
// seen on the panel short of its target, and then be done.
TEST_F(QuestsTest, EveryKindAdvancesFromPlay) {
    struct Case {
        const char* Type;
        int Value;
        Json Extra = Json::Object{};
    };
    const auto crop = [](const char* name) { return Json::Object{{"itemResourceType", Json(name)}}; };
    const Case cases[] = {
        {"Plant", 2, crop("Tomato")},
        {"UseHook", 2},
        {"CollectResource", 2, crop("Tomato")},
        {"CompleteOrder", 2},
        {"ReachFarmLevel", 2},
        {"ReachPlantLevel", 2, Json::Object{{"farmResourceType", Json("PlantWheat")}}},
        {"SellResource", 2, crop("Tomato")},
        {"MergeAnyPlant", 2},
        {"UseWateringCan", 2},
        {"PlantAny", 2},
        {"MergeStickers", 2},
        {"StickSticker", 2},
        {"CompleteLevel", 1},
    };
    // The guids are numbered from 1 and padded to twelve digits, so the third quest's ends in
    // 000000000003. They have to differ, since the counts seen are stored by guid.
    Json quests = Json::Array{};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        quests.Add(QuestOf(fmt::format("00000000-0000-0000-0000-{:012}", i + 1), cases[i].Type, cases[i].Value,
                           cases[i].Extra));
    // With no endless quests, the chain ends at the last case and the completed ones can be
    // compared with the table one to one.
    Configure(quests, Json::Array{});
    drive::RelaunchWithLevelsCompleted(Driver, FarmUnlockLevel,
                                       [](CoreProperties& save) { save.FarmProperties.IsFarmOpened = true; });
    ASSERT_EQ(Save().FarmProperties.TutorialProperties.StartTutorialState, FarmStartTutorialState::None);

    // The lowest count that the panel showed for each quest.
    std::map<Guid, int> lowest;
    // The condition also records: it looks at each view it is given, so a count that shows for a
    // short while can be caught.
    drive::PlayUntil(Driver, [&](const drive::View& view) {
        // Between two quests, one of these can be missing, and a count shown then belongs to no
        // quest.
        if (const Quest* quest = Launcher().CurrentQuest(); quest && Launcher().CurrentExecutor())
            if (const auto count = ShownCount(view); count && count->second == quest->Value) {
                // The first sighting is stored and later ones can only lower it: seeing 1, then 2,
                // leaves 1.
                int& seen = lowest.try_emplace(quest->Guid, count->first).first->second;
                seen = std::min(seen, count->first);
            }
        return Save().QuestProperties.CompletedQuests.size() == std::size(cases);
    });
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The completed quests are listed in the order they were done, so comparing them by
        // position also proves that the chain kept its order.
        const Guid guid = Launcher().AllQuests[i].Guid;
        EXPECT_EQ(Save().QuestProperties.CompletedQuests[i], guid) << cases[i].Type;
        // This has to come before the lookup below, which would insert a 0 for a missing guid and
        // so pass.
        ASSERT_TRUE(lowest.contains(guid)) << cases[i].Type << " was never seen";
        EXPECT_LT(lowest[guid], cases[i].Value) << cases[i].Type;
    }
}

// The game is quit, or paused, which writes the save, and then killed.
TEST_F(QuestsTest, AQuestPaysOnceWhenTheGameIsQuitDuringItsCompletion) {
    // The second quest needs 100 merges, so it can't be completed by accident and its value
    // identifies it.
    Configure(Json::Array{QuestOf("00000000-0000-0000-0000-000000000001", "MergeStickers", 1),
                          QuestOf("00000000-0000-0000-0000-000000000002", "MergeStickers", 100)},
              Json::Array{});
    // Each way of ending is tried at the instant of completion, shortly into it, and after 3
    // seconds.
    for (const bool killed : {false, true})
        for (const double moment : {0.0, 0.3, 3.0}) {
            const std::string what = fmt::format("{} after {} s", killed ? "killed" : "quit", moment);
            // The quest progress is cleared because the previous run has completed the first quest
            // in the same save.
            Begin([](CoreProperties& save) { save.QuestProperties = {}; });
            // Read anew in each run, since the gems from earlier runs may still be there.
            const int gems = (*Game().ItemResourceManager)[ItemResourceType::Hard].ActualCount();
            Stats().AddValueForStat(UserAction::MergeSticker, 1);
            // Shows that the completion has begun and is not over, so the moments below fall where
            // they are meant to.
            EXPECT_EQ(Panel().PendingHideReason(), QuestPanel::HideReason::Complete);
            Driver.Wait(moment);
            if (killed) {
                Driver.Pause();
                Driver.Kill();
            }
            Relaunch();
            // A lost reward would leave the count at gems, and one paid twice would make it gems +
            // 14.
            EXPECT_EQ((*Game().ItemResourceManager)[ItemResourceType::Hard].ActualCount(), gems + 7) << what;
            EXPECT_EQ(Save().QuestProperties.CompletedQuests.size(), 1u) << what;
            EXPECT_EQ(Current().Value, 100) << what;
        }
}

// A quest that asks for nothing shows its bar full, and the first of what it counts completes it.
TEST_F(QuestsTest, AQuestForNothingShowsItsBarFullAndIsDoneAtTheFirstCount) {
    Configure(Json::Array{QuestOf("00000000-0000-0000-0000-000000000001", "MergeStickers", 0),
                          QuestOf("00000000-0000-0000-0000-000000000002", "MergeStickers", 100)},
              Json::Array{});
    Begin();
    // With a target of 0 there is no ratio of count to target to show, so full has to be a case of
    // its own.
    const Slider* bar = Panel().Node().FindInChildren<Slider>();
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->NormalizedValue(), 1, 0.02);
    // The merges come from real play here, and the quest of 100 coming up is the sign that the
    // first one is done.
    drive::PlayUntil(Driver, [](const drive::View&) { return Current().Value == 100; });
    EXPECT_EQ(Save().QuestProperties.CompletedQuests.size(), 1u);
}

// The menu switches the panel off and the book's sticking switches it on; either, in the middle of a completion, must
// neither stall the chain nor pay the quest again at the next launch, and a panel switched off stays off.
TEST_F(QuestsTest, AQuestCompletedAsTheScreenChangesPaysOnceAndTheNextFollows) {
    Configure(Json::Array{QuestOf("00000000-0000-0000-0000-000000000001", "MergeStickers", 1),
                          QuestOf("00000000-0000-0000-0000-000000000002", "MergeStickers", 100)},
              Json::Array{});
    // Both parts of the test use this. The second doesn't go through Begin, so the farm has to be
    // opened here as well.
    const auto afresh = [](CoreProperties& save) {
        save.FarmProperties.IsFarmOpened = true;
        save.QuestProperties = {};
    };
    const auto gems = [] { return (*Game().ItemResourceManager)[ItemResourceType::Hard].ActualCount(); };
    // Returns the gems from before the completion, since the reward may be added at any time after
    // it.
    const auto completes = [&] {
        const int before = gems();
        Stats().AddValueForStat(UserAction::MergeSticker, 1);
        EXPECT_EQ(Panel().PendingHideReason(), QuestPanel::HideReason::Complete);
        return before;
    };
    // The gems are compared after a relaunch, because a quest stored as unfinished would be paid
    // again at that point.
    const auto paidOnce = [&](int before) {
        EXPECT_EQ(Save().QuestProperties.CompletedQuests.size(), 1u);
        EXPECT_EQ(Current().Value, 100);
        Relaunch();
        EXPECT_EQ(gems(), before + 7);
        EXPECT_EQ(Save().QuestProperties.CompletedQuests.size(), 1u);
    };

    // Into the menu: the next quest waits on the panel that is off, and shows on the way back.
    Begin(afresh);
    int before = completes();
    Driver.Press("Home");
    Driver.Wait(2);
    // The next quest has started by now, and that must not switch the panel on over the menu.
    EXPECT_FALSE(Panel().Node().IsActiveInHierarchy());
    EXPECT_FALSE(Driver.See().Shows("0 / 100"));
    Driver.Press("Play");
    EXPECT_TRUE(Driver.WaitUntil([&] { return Driver.See().Shows("0 / 100"); }, 5));
    paidOnce(before);

    // Into the book to stick: the completion plays on to its end.
    drive::RelaunchReadyToStick(Driver, 1, afresh);
    // Gives the quest and its panel time to come up, as this relaunch doesn't include the wait
    // that Begin has.
    Driver.Wait(1.5);
    before = completes();
    // Kept in a variable because the iterator found below points into it.
    const auto buttons = Driver.See().Buttons;
    const auto card = std::ranges::find_if(buttons, [](const auto& each) { return each.Name.starts_with("Card "); });
    ASSERT_NE(card, buttons.end()) << "no card to stick";
    Driver.Press(card->Name);
    EXPECT_TRUE(Driver.WaitUntil([&] { return Driver.See().Screen == "Sticking"; }, 5));
    EXPECT_TRUE(Driver.WaitUntil([&] { return Driver.See().Shows("0 / 100"); }, 5));
    paidOnce(before);
}

// All the rewards are shown, and the folded panel keeps the title and points at itself after a moment.
TEST_F(QuestsTest, ThePanelShowsEveryRewardAndItsButtonTheTitle) {
    Json quest = QuestOf("00000000-0000-0000-0000-000000000001", "MergeStickers", 50,
                         Json::Object{{"customProperties", Json::Object{{"showPanelFinger", Json(true)}}}});
    // Replaces the single reward that QuestOf has set. The three amounts differ, so each can be
    // found by its text.
    Json rewards = Json::Array{};
    for (const auto& [type, amount] : {std::pair("Hard", 3), std::pair("Energy", 11), std::pair("Tomato", 13)})
        rewards.Add(Json::Object{{"itemType", Json(type)}, {"amount", Json(amount)}});
    quest.Set("rewards", rewards);
    Configure(Json::Array{quest}, Json::Array{});
    Begin();
    // Taken while the panel is still open, before it folds into its button.
    drive::View view = Driver.See();
    for (const char* amount : {"3", "11", "13"})
        EXPECT_TRUE(std::ranges::any_of(view.Texts, [&](const auto& text) { return text.Text == amount; })) << amount;

    ASSERT_TRUE(Driver.WaitUntil([] { return Panel().IsCollapsedToButton(); }, 8));
    const QuestButtonView& button = *Game().UIHolder->QuestButtonView;
    // The finger must be missing right after the folding and be there 0.6 seconds later, which
    // proves the delay as well as the finger.
    EXPECT_FALSE(button.IsFingerShown());
    Driver.Wait(0.6);
    EXPECT_TRUE(button.IsFingerShown());
    EXPECT_TRUE(Driver.See().Shows("Merge stickers 50 times"));
}

// Energy is a valid item type but not a crop, and the title has to cope with it by writing NONE.
TEST_F(QuestsTest, AFarmQuestOnSomethingThatIsNoCropNamesItNone) {
    Configure(Json::Array{QuestOf("00000000-0000-0000-0000-000000000001", "SellResource", 2,
                                  Json::Object{{"itemResourceType", Json("Energy")}})},
              Json::Array{});
    Begin();
    EXPECT_TRUE(Driver.See().Shows("Sell NONE 2 times"));
}

TEST_F(QuestsTest, AQuestThatCannotRunIsLoggedAndTheGameGoesOn) {
    struct Case {
        const char* Type;
        const char* Logged;
    };
    // These are a type that has no executor, the type None, and a name that is no type at all,
    // which the log shows as 255.
    for (const auto& [type, logged] : {Case{"Custom", "could not find executor with quest id Custom/"},
                                       Case{"None", "cannot find quest executor: quest is None"},
                                       Case{"Bogus", "could not find executor with quest id 255/"}}) {
        // A new capture for each case, so a message from the one before can't satisfy the count.
        support::LogCapture log;
        Configure(Json::Array{QuestOf("00000000-0000-0000-0000-000000000001", type, 1)}, Json::Array{});
        // The save is damaged too: a launched quest that is no guid and a negative index must not
        // stop the launch, and the index comes back as 0.
        Begin([](CoreProperties& save) {
            save.QuestProperties.LaunchedQuest = "not a guid";
            save.QuestProperties.EndlessQuestIndex = -3;
        });
        // The chain counts as launched although its quest has no executor, so code that uses the
        // executor must expect null.
        EXPECT_TRUE(Launcher().IsLaunched()) << type;
        EXPECT_EQ(Launcher().CurrentExecutor(), nullptr) << type;
        EXPECT_EQ(Save().QuestProperties.EndlessQuestIndex, 0) << type;
        EXPECT_GE(log.Count(logged), 1) << type;
    }
    // Playing a level with the last of these quests still set shows that the missing executor
    // doesn't disturb the board.
    drive::PlayLevels(Driver, 1);
}

// The chain is first launched when the farm first opens; a quest that cannot run must not keep the farm from
// being marked as opened.
TEST_F(QuestsTest, AQuestThatCannotRunLetsTheFarmOpenForTheFirstTime) {
    support::LogCapture log;
    Configure(Json::Array{QuestOf("00000000-0000-0000-0000-000000000001", "None", 1)}, Json::Array{});
    drive::RelaunchWithLevelsCompleted(Driver, 10,
                                       [](CoreProperties& save) { save.FarmProperties.IsFarmOpened = false; });
    Driver.Wait(1);
    // Without this, the launch expected below could have happened at the start and not on opening
    // the farm.
    ASSERT_FALSE(Launcher().IsLaunched());
    Driver.Press("Farm");
    ASSERT_TRUE(Driver.WaitUntil([&] { return Driver.See().Screen == "Farm"; }));
    EXPECT_TRUE(Save().FarmProperties.IsFarmOpened);
    EXPECT_TRUE(Launcher().IsLaunched());
    EXPECT_GE(log.Count("quest is None"), 1);
}

// The farm's place for the panel lies higher than the board's, and the panel must not keep the farm's place.
TEST_F(QuestsTest, ThePanelComesBackFromTheFarmToItsPlaceOnTheBoard) {
    // The packaged quests are used here, as any running quest will do to bring up the panel.
    Configure();
    drive::RelaunchWithLevelsCompleted(Driver, 10,
                                       [](CoreProperties& save) { save.FarmProperties.IsFarmOpened = true; });
    Driver.Wait(1);
    Driver.Press("Farm");
    ASSERT_TRUE(Driver.WaitUntil([&] { return Driver.See().Button("BackToGame") != nullptr; }));
    Driver.Press("BackToGame");
    ASSERT_TRUE(Driver.WaitUntil([&] { return Driver.See().Button("Quest panel") != nullptr; }));
    // The view is kept in a variable because the pointer to the panel leads into it.
    const drive::View view = Driver.See();
    const drive::SeenButton* panel = view.Button("Quest panel");
    // The place is converted to the same kind of box that the view uses, so the centres can be
    // compared directly, to within 1.
    const drive::Box place = drive::Box::OfScreenRect(RectOf(*Game().UIHolder->QuestPlace).ScreenRect());
    EXPECT_NEAR(panel->Centre.x, place.Centre.x, 1);
    EXPECT_NEAR(panel->Centre.y, place.Centre.y, 1);
}

// Among all the side buttons and the boosters, the open panel covers none of them, and the folded one's title meets
// none.
TEST_F(QuestsTest, ThePanelCoversNoButtonAndTheFoldedTitleMeetsNone) {
    Configure();
    drive::RelaunchWithLevelsCompleted(Driver, 12,
                                       [](CoreProperties& save) { save.FarmProperties.IsFarmOpened = true; });
    Driver.Wait(1);
    // Taken before the panel folds, to be compared with the folded view later.
    const drive::View open = Driver.See();
    ASSERT_TRUE(open.Button("Quest panel"));
    ASSERT_TRUE(Driver.WaitUntil([] { return Panel().IsCollapsedToButton(); }, 8));
    Driver.Wait(0.5);
    const drive::View folded = Driver.See();

    const drive::SeenButton* tile = folded.Button("Quest");
    ASSERT_TRUE(tile);
    // The title is found by its position: nearly centred on the tile, and less than 100 below its
    // lower edge. For a tile centred at 500 and 120 high, that edge is at 560, so a text centred
    // between 560 and 660 fits.
    const auto title = std::ranges::find_if(folded.Texts, [&](const drive::SeenText& text) {
        const float below = text.Centre.y - tile->Centre.y - tile->Size.y / 2;
        return std::abs(text.Centre.x - tile->Centre.x) < 10 && below > 0 && below < 100;
    });
    ASSERT_NE(title, folded.Texts.end());
    // Keeps the loop from passing merely because few buttons were on the screen.
    EXPECT_GE(folded.Buttons.size(), 10u);
    for (const drive::SeenButton& button : folded.Buttons) {
        // The tile itself belongs to the folded state, so it needn't be in the open view.
        if (button.Name == "Quest")
            continue;
        // A covered button is missing from the view, so one that is seen with the panel folded but
        // not with it open lies under it.
        EXPECT_TRUE(open.Button(button.Name)) << button.Name << " is under the open panel";
        EXPECT_FALSE(title->Meets(button)) << "the title meets " << button.Name;
    }
}

// In a level's book the folded button and its title stand clear of the picture; in an event's book, where the panel
// stays open, so does the panel, and the picture keeps to the screen's width on a screen tall enough for both.
TEST_F(QuestsTest, InTheBooksThePictureLiesClearOfTheQuest) {
    Configure();
    drive::RelaunchWithLevelsCompleted(Driver, 12,
                                       [](CoreProperties& save) { save.FarmProperties.IsFarmOpened = true; });
    Driver.Wait(1);
    // Opened directly instead of through a card, so the book doesn't depend on what the board
    // offers.
    Game().OpenStickerBook(Game().LevelsProvider->CurrentLevel(), BookStateType::StickingStickers);
    ASSERT_TRUE(Driver.WaitUntil(
        [&] {
            const drive::View view = Driver.See();
            return view.Screen == "Sticking" && view.Button("Quest panel");
        },
        10));
    ASSERT_TRUE(Driver.WaitUntil([] { return Panel().IsCollapsedToButton(); }, 10));
    Driver.Wait(1);
    // The book's boosters are introduced first.
    while (Driver.See().Button("Claim")) {
        Driver.Press("Claim");
        Driver.Wait(1.5);
    }
    const drive::View book = Driver.See();
    const drive::SeenButton* tile = book.Button("Quest");
    ASSERT_TRUE(tile);
    const drive::Box level = *drive::moves::PictureOnScreen();
    EXPECT_FALSE(tile->Meets(level));
    // The counting also checks: each text in the column below the tile is tested against the
    // picture as it is counted.
    const auto titled = std::ranges::count_if(book.Texts, [&](const drive::SeenText& text) {
        const bool below = text.Centre.y > tile->Centre.y && std::abs(text.Centre.x - tile->Centre.x) < 10;
        EXPECT_FALSE(below && text.Meets(level)) << text.Text << " meets the picture";
        return below;
    });
    // At least two texts must have been found there, or the check inside the count could have
    // passed on nothing.
    EXPECT_GE(titled, 2);

    const LevelCyclicId id{LevelId::WitchDelivery, 0};
    Game().LevelsProvider->GetSpecialLevelWrap(id);
    Game().OpenStickerBookEvent(Game().LevelsProvider->GetSpecialSceneParameters(id), BookStateType::StickingStickers);
    Driver.Wait(6);
    const drive::View eventBook = Driver.See();
    const drive::SeenButton* panel = eventBook.Button("Quest panel");
    ASSERT_TRUE(panel);
    const drive::Box event = *drive::moves::PictureOnScreen();
    EXPECT_FALSE(panel->Meets(event));
    // Standing clear of the panel would be easy for a shrunken picture, so its width is checked
    // too.
    EXPECT_GT(event.Size.x, 900);
}

// The one endless quest follows itself, so its guid is the same each time and its count must not
// carry over.
TEST_F(QuestsTest, ASingleEndlessQuestStartsAfreshEachTime) {
    Configure(Json::Array{}, Json::Array{QuestOf("00000000-0000-0000-0000-000000000001", "MergeStickers", 2)});
    Begin();
    for (int run = 1; run <= 3; ++run) {
        Stats().AddValueForStat(UserAction::MergeSticker, 1);
        Settle();
        // One merge of two must not be enough. If the count of the run before had stayed, this
        // first merge would already complete the quest.
        EXPECT_EQ(Save().QuestProperties.EndlessQuestIndex, run - 1);
        Stats().AddValueForStat(UserAction::MergeSticker, 1);
        Settle();
        EXPECT_EQ(Save().QuestProperties.EndlessQuestIndex, run);
        // One start at the launch and one after each completion: 2 after the first run and 4 after
        // the third.
        EXPECT_EQ(Driver.Events("quest_started").size(), static_cast<std::size_t>(run + 1));
    }
}

} // namespace
