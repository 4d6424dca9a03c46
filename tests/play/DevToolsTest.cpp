/*
 * Drives the running game through its developer window and checks that a pressed cheat either has
 * its labelled effect or logs a refusal. The first suite works from tables: a Control pairs a
 * label with an Effect, and Press hands that Effect a Probe taken before the press and one taken
 * after. The second suite scripts single scenarios step by step, such as opening, wiping and
 * skipping levels. Both recognise a restart by the scene-load count, which has to be read before
 * the press, and both call Ready before touching the restarted game.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "engine/base/Global.h"
#include "engine/platform/Device.h"
#include "engine/storage/Preferences.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/levels/LevelsPreloader.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/config/Params.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreBufferedStorage.h"
#include "game/core/save/CoreProperties.h"
#include "game/devtools/CreateItemsPanel.h"
#include "game/devtools/DevWindowController.h"
#include "game/events/puzzle/PuzzleController.h"
#include "game/events/puzzle/PuzzleLevel.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/farm/inventory/FarmItemData.h"
#include "game/farm/inventory/FarmResourceManager.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/shop/offers/OffersManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using namespace game;
using drive::Core;

// Looked up afresh on each call, because a restart loads the scene again and a reference kept
// across it could belong to the previous game.
GameManager& Game() {
    return *Core().GameManager;
}

int Held(ItemResourceType type) {
    return (*Game().ItemResourceManager)[type].ActualCount();
}

// Returns 0 when the offers hold no PuzzleController, so without one "Finish puzzle" can pass only
// by logging a refusal.
int PuzzlePicturesDone() {
    const auto puzzle = Game().UIHolder->OffersManager->PuzzleController.As<PuzzleController>();
    if (!puzzle)
        return 0;
    return static_cast<int>(
        std::ranges::count_if(puzzle->Levels(), [](const auto& level) { return level->IsCompleted(); }));
}

bool DeveloperWindowOpen() {
    return Game().UIHolder->DevWindowController->IsOpen();
}

/// What a cheat may change, read before and after it.
struct Probe {
    std::map<ItemResourceType, int> Held;
    int OnBoard = 0;
    int PuzzlePictures = 0;
    int Loads = 0;
    std::vector<std::string> Windows;
    std::string Screen;
    std::string Save;
    std::string Clipboard;

    static Probe Take(drive::Driver& driver) {
        Probe probe;
        using enum ItemResourceType;
        // Gains reads these counts with at(), which throws for a type missing here: a control that
        // grants another resource needs its type added to this list. The :: is needed because the
        // member Held hides the function of the same name.
        for (const ItemResourceType type : {Hard, KeySticker, PowerBooster, FarmLevel, Soft, Water})
            probe.Held[type] = ::Held(type);
        probe.OnBoard = static_cast<int>(Game().ItemManager->FieldObjectHolder->AllFieldObjects().size());
        probe.PuzzlePictures = PuzzlePicturesDone();
        // A running count of scene loads; its value means nothing alone, but a rise between two
        // probes shows that the game restarted.
        probe.Loads = CoreContainer::CountSceneLoaded();
        const drive::View view = driver.See();
        probe.Windows = view.Windows;
        probe.Screen = view.Screen;
        Json save = driver.Save();
        // Taken out before the dump, so that a new exit time alone cannot pass for a change made
        // by the cheat.
        save.Remove("exitDateTime");
        probe.Save = save.Dump();
        probe.Clipboard = Service<Device>().Clipboard();
        return probe;
    }
};

using Effect = std::function<bool(const Probe& before, const Probe& after)>;

// The difference must match exactly, and a negative amount stands for a loss: with 120 gems
// before, Gains(Hard, 50) accepts 170 and rejects 169 or 220.
Effect Gains(ItemResourceType type, int amount) {
    return
        [=](const Probe& before, const Probe& after) { return after.Held.at(type) - before.Held.at(type) == amount; };
}
const Effect MoreOnBoard = [](const Probe& before, const Probe& after) { return after.OnBoard > before.OnBoard; };
const Effect Restarts = [](const Probe& before, const Probe& after) { return after.Loads > before.Loads; };
const Effect ChangesTheSave = [](const Probe& before, const Probe& after) { return after.Save != before.Save; };
// A changed save counts too, so a control that alters the game without opening a window or
// switching the screen still passes.
const Effect ChangesTheView = [](const Probe& before, const Probe& after) {
    return after.Windows != before.Windows || after.Screen != before.Screen || after.Save != before.Save;
};
const Effect FinishesAPuzzlePicture = [](const Probe& before, const Probe& after) {
    return after.PuzzlePictures > before.PuzzlePictures;
};
// Judges the state after the press alone, against the configured number of merges, so it also
// holds if the counter was full beforehand.
const Effect FillsTheMergePacks = [](const Probe&, const Probe& after) {
    const Json save = Json::Parse(after.Save);
    return save["collectionsProperties"]["mergesToNextPack"].AsInt() ==
           drive::Core().ConfigParams().CollectionsSetup.MergesToNewPack;
};
// The clipboard text has to parse as JSON and carry the level records; the state before the press
// is not compared.
const Effect CopiesTheSave = [](const Probe&, const Probe& after) {
    return Json::Parse(after.Clipboard).Find("levelProperties") != nullptr;
};

// Name is both the label that gets pressed and the text that failure messages show, so it must
// match the label in the game.
struct Control {
    const char* Name;
    Effect Does;
};

/// The sheet's controls, in its order, but for those that restart the game, which come last.
const std::vector<Control> SheetControls = {
    {"50 gems", Gains(ItemResourceType::Hard, 50)},
    {"1 key", Gains(ItemResourceType::KeySticker, 1)},
    {"5 power boosters", Gains(ItemResourceType::PowerBooster, 5)},
    {"Merge a pair", ChangesTheSave},
    {"Gem sticker", MoreOnBoard},
    {"Energy sticker", MoreOnBoard},
    {"Water sticker", MoreOnBoard},
    {"Key sticker", MoreOnBoard},
    {"Gem box", MoreOnBoard},
    {"Energy box", MoreOnBoard},
    {"Water box", MoreOnBoard},
    {"Gem bubble", MoreOnBoard},
    {"Energy bubble", MoreOnBoard},
    {"Colour sphere", MoreOnBoard},
    {"Copy a sticker", MoreOnBoard},
    {"Power bubble", MoreOnBoard},
    {"Auto-merge bubble", MoreOnBoard},
    {"Time-skip bubble", MoreOnBoard},
    {"Fill merge packs", FillsTheMergePacks},
    {"Quick pack", ChangesTheSave},
    {"Quick gold pack", ChangesTheSave},
    {"Open a pack", ChangesTheView},
    {"Open a gold pack", ChangesTheView},
    {"Delivery pack", ChangesTheSave},
    {"Merge scene event", ChangesTheSave},
    {"Scene event pack", ChangesTheSave},
    {"Puzzle piece", MoreOnBoard},
    {"Finish puzzle", FinishesAPuzzlePicture},
    {"Skip the quest", ChangesTheSave},
    {"No interstitials", ChangesTheSave},
    {"No card reloads", ChangesTheSave},
    {"Copy the save", CopiesTheSave},
    {"Merge the level", ChangesTheSave},
    {"Open the book", ChangesTheView},
    {"Stick them all", ChangesTheSave},
    {"Finish delivery", Restarts},
    {"Complete level", Restarts},
    {"Finish the loop", Restarts},
    {"Skip 50 levels", Restarts},
};

// "Level up" stands before "Level down", so the second press has a level to take back and the pair
// leaves the farm level where it began.
const std::vector<Control> FarmControls = {
    {"Level up", Gains(ItemResourceType::FarmLevel, 1)},
    {"Level down", Gains(ItemResourceType::FarmLevel, -1)},
    {"100 coins", Gains(ItemResourceType::Soft, 100)},
    {"50 water", Gains(ItemResourceType::Water, 50)},
    {"New orders", ChangesTheSave},
    {"Ripen all", ChangesTheSave},
};

/// Lines in which the developer tools, or what they call, say why a cheat could not be done.
int Refusals(const support::LogCapture& log) {
    // The total covers everything captured since the log was created, so a caller compares two
    // readings rather than testing for zero.
    int count = 0;
    for (const char* host :
         {"[CheatsPanel]", "[DevKeyboardsCheats]", "[CheatsFarmPanel]", "[CreateItemsPanel]", "[QuestsLauncher]"})
        count += log.Count(host);
    return count;
}

// Collects the ids in the order in which the save lists them, and a record without
// "completedPicture" counts as not completed. Comparing two results therefore checks the order as
// well as the set.
std::vector<Json> CompletedLevels(const Json& save) {
    std::vector<Json> completed;
    for (const Json& record : save["levelProperties"].AsArray())
        if (const Json* picture = record.Find("completedPicture"); picture && picture->AsBool())
            completed.push_back(record["id"]);
    return completed;
}

// One way to launch the game: Remote names the remote configuration, and Late asks for a start
// with LateLevels levels completed instead of a fresh game.
struct Setting {
    const char* Remote;
    bool Late;
};

class DevTools : public testing::TestWithParam<Setting> {
protected:
    // Runs while Player is still alive, and catches errors raised after the last check inside
    // Press.
    void TearDown() override { EXPECT_EQ(Player.Errors(), 0); }

    void Begin() {
        Player.Ready();
        if (GetParam().Late)
            drive::RelaunchWithLevelsCompleted(Player, LateLevels);
        Player.Wait(1);
    }

    // Presses one control and judges it by two probes. onSheet chooses the way to the button: the
    // sheet's own controls go through moves::PressCheat, while those of a panel that is already
    // open are pressed directly by name.
    void Press(const Control& control, bool onSheet) {
        SCOPED_TRACE(control.Name);
        const Probe before = Probe::Take(Player);
        // Read before the press, so that refusals logged by earlier controls cannot excuse this
        // one.
        const int refusals = Refusals(Log);
        if (onSheet)
            drive::moves::PressCheat(Player, control.Name);
        else
            Player.Press(control.Name);
        Player.Wait(1);
        // A restart may have begun during the wait; the second probe reads the game's managers and
        // its view, so it has to wait until the new game is ready.
        if (CoreContainer::CountSceneLoaded() != before.Loads)
            Player.Ready();
        const Probe after = Probe::Take(Player);
        // Either outcome is enough. If "Level down" is pressed at the first farm level, the count
        // does not change, but one more refusal in the log lets it pass.
        EXPECT_TRUE(control.Does(before, after) || Refusals(Log) > refusals)
            << control.Name << " neither did what it says nor told why it could not";
        EXPECT_EQ(Player.Errors(), 0) << control.Name;
    }

    /// Every kind of item on the shelf once.
    void StockTheBoard() {
        drive::moves::PressCheat(Player, "More items");
        Player.Wait(0.4);
        // The entries come from the panel itself, so a new kind of item is tested without touching
        // this file. The label's data() is used as a C string and therefore has to end in a null.
        for (const CreateItemsPanel::Entry& entry : CreateItemsPanel::Entries())
            Press({entry.Label.data(), MoreOnBoard}, false);
        Player.Press("Close");
        Player.Wait(0.4);
    }

    void WorkTheFarmCheats() {
        drive::moves::PressCheat(Player, "Farm cheats");
        Player.Wait(0.4);
        for (const Control& control : FarmControls)
            Press(control, false);
        Player.Press("Close");
        Player.Wait(0.4);
    }

    // Nothing about the views is compared here; the presses have to go through without raising an
    // error, which the next Press or TearDown would report.
    void LookAtTheTestViews() {
        drive::moves::PressCheat(Player, "Test views");
        Player.Wait(0.4);
        Player.Press("Swap looks");
        Player.Press("Randomize");
        Player.Press("Close");
        Player.Wait(0.4);
    }

    static constexpr int LateLevels = 60;

    // Declared before Player, so it is already capturing when the driver is built and outlives it
    // on destruction.
    support::LogCapture Log;
    drive::Driver Player{{.Host = {.Remote = GetParam().Remote}}};
};

TEST_P(DevTools, EveryControlDoesWhatItSaysOrTellsWhyAndTheSaveReadsBack) {
    Begin();
    drive::moves::OpenDeveloperWindow(Player);
    ASSERT_TRUE(DeveloperWindowOpen());

    StockTheBoard();
    WorkTheFarmCheats();
    LookAtTheTestViews();
    for (const Control& control : SheetControls)
        Press(control, true);
    EXPECT_TRUE(DeveloperWindowOpen()) << "The open window lasts through the restarts";

    // Taken after the last control, so the relaunch below has to bring back the sum of all the
    // cheats and not a single change.
    const Json saved = Player.Save();
    Player.Relaunch();
    Player.Ready();
    EXPECT_FALSE(Service<Preferences>().HasKey(CoreBufferedStorage::UnreadableKey));
    EXPECT_EQ(CompletedLevels(Player.Save()), CompletedLevels(saved));
    EXPECT_EQ(Player.Save()["gemCount"], saved["gemCount"]);
    EXPECT_TRUE(DeveloperWindowOpen());
}

// The name generator looks at the first letter of Remote: {"none", true} becomes PackagedLate and
// {"everything-on", false} becomes EverythingOnFresh. Names within a suite must be unique, so a
// third configuration needs its own branch here.
INSTANTIATE_TEST_SUITE_P(Play, DevTools,
                         testing::Values(Setting{"none", false}, Setting{"none", true}, Setting{"everything-on", false},
                                         Setting{"everything-on", true}),
                         [](const auto& info) {
                             return std::string(info.param.Remote[0] == 'n' ? "Packaged" : "EverythingOn") +
                                    (info.param.Late ? "Late" : "Fresh");
                         });

} // namespace

// Starts each test on the packaged configuration. A test that needs another one sets the Remote
// option and then relaunches, since the running game was launched with the old value.
class DevWindow : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Player.Errors(), 0); }

    // The pause follows the last tap as well, so a wait after this call adds to it: 0.2 and then
    // 1.5 seconds make a gap of 1.7 before the next tap.
    void TapSpot(int taps, double apart) {
        for (int tap = 0; tap < taps; ++tap) {
            drive::moves::TapDeveloperSpot(Player);
            Player.Wait(apart);
        }
    }

    // The caller must read loads before the press that restarts, or a quick restart would already
    // be included and the wait would time out. A failed ASSERT leaves only this helper, and the
    // test itself goes on.
    void Restarted(int loads) {
        ASSERT_TRUE(Player.WaitUntil([&] { return CoreContainer::CountSceneLoaded() > loads; }));
        Player.Ready();
    }

    void PressCheat(const char* name) {
        drive::moves::PressCheat(Player, name);
        Player.Wait(0.5);
    }

    support::LogCapture Log;
    support::TempFolder Files;
    drive::Driver Player{{.Host = {.Remote = "none"}}};
};

TEST_F(DevWindow, OpensAfterARunOfQuickTapsOnTheHiddenSpotAndClosesOnlyOnceItHasSettled) {
    Player.Ready();
    Player.Wait(2);
    // The first tap of a run only starts the clock.
    TapSpot(10, 0.2);
    EXPECT_FALSE(DeveloperWindowOpen()) << "Ten quick taps are not enough";
    Player.Wait(1.5);
    // Of the first ten taps nine counted. The first tap here comes too late to count and the
    // second makes ten; the single tap after them is the eleventh, which opens the window.
    TapSpot(2, 0.2);
    EXPECT_FALSE(DeveloperWindowOpen()) << "A slow tap neither counts nor starts the run again";
    TapSpot(1, 0.2);
    EXPECT_TRUE(DeveloperWindowOpen()) << "Quick taps of several runs add up";

    TapSpot(1, 0.2);
    EXPECT_TRUE(DeveloperWindowOpen()) << "A tap soon after the opening one is ignored";
    Player.Wait(3);
    TapSpot(1, 0.2);
    EXPECT_FALSE(DeveloperWindowOpen());
}

TEST_F(DevWindow, TheDKeyTogglesItExceptWhileAFieldHasTheKeysAndTheSaveKeepsIt) {
    Player.Options().Host.Remote = "everything-on";
    drive::RelaunchWithLevelsCompleted(Player, 20);
    Player.Key("D");
    Player.Wait(0.1);
    ASSERT_TRUE(DeveloperWindowOpen());
    EXPECT_FALSE(Core().Save().DevCheatsProperties.IsInterstitialsDisabled) << "Setting up the switches writes nothing";
    Player.Relaunch();
    Player.Ready();
    EXPECT_TRUE(DeveloperWindowOpen());

    PressCheat("Farm cheats");
    // Gives the text field the focus, so the D that follows goes to the field and leaves the
    // window open.
    Player.Press("Amount");
    Player.Key("D");
    Player.Wait(0.1);
    EXPECT_TRUE(DeveloperWindowOpen());
    Player.Press("Close");
    Player.Key("D");
    Player.Wait(0.1);
    EXPECT_FALSE(DeveloperWindowOpen());
    Player.Relaunch();
    Player.Ready();
    EXPECT_FALSE(DeveloperWindowOpen());
}

TEST_F(DevWindow, ItsSwitchesTurnOffInterstitialsAndCardReloadsAndItsGrantsNameTheCheats) {
    Player.Ready();
    Player.Key("D");
    PressCheat("50 gems");
    // Searched as plain text, so the check does not depend on where in the movement records the
    // initiator is stored.
    const std::string movements = Player.Save()["resourcesMovementsData"].Dump();
    EXPECT_NE(movements.find("Cheats"), std::string::npos) << movements;
    PressCheat("No interstitials");
    PressCheat("No card reloads");
    const DevCheatsProperties& switches = Core().Save().DevCheatsProperties;
    EXPECT_TRUE(switches.IsInterstitialsDisabled);
    EXPECT_TRUE(switches.IsCardReloadsDisabled);
    EXPECT_FALSE(Core().InterstitialsController->ShowAvailableInterstitial("ad_interstitial_start_play"));
}

TEST_F(DevWindow, TheWipeStartsAFreshGameThatStaysFresh) {
    // 4321 is a marker: finding it again after the wipe would mean that the old save had survived.
    drive::RelaunchWithLevelsCompleted(Player, 12, [](CoreProperties& save) { save.GemCount = 4321; });
    Player.Key("D");
    const int loads = CoreContainer::CountSceneLoaded();
    drive::moves::PressCheat(Player, "Wipe everything");
    Restarted(loads);
    EXPECT_NE(Core().Save().GemCount, 4321);
    // Compares the game in memory with the stored document, so a wipe that reached just one of
    // them shows up when their level counts differ.
    EXPECT_EQ(Core().Save().LevelProperties.size(), Player.Save()["levelProperties"].AsArray().size());
    EXPECT_FALSE(DeveloperWindowOpen());
    Player.Relaunch();
    Player.Ready();
    EXPECT_NE(Core().Save().GemCount, 4321) << "The old document was not written back";
    EXPECT_TRUE(std::ranges::none_of(Core().Save().LevelProperties,
                                     [](const auto& entry) { return entry.second.CompletedPicture; }));
}

TEST_F(DevWindow, TheLevelSkipMarksLevelsInPlayOrderAcrossLoopsAndTheLoopFinishStaysInItsLoop) {
    Player.Ready();
    const int Levels = static_cast<int>(Game().LevelsProvider->GetLevelsPreloader().OrderedConfigs.size());
    // Leaves 20 levels open in loop 0, so a skip of 50 fills those and carries 30 over into loop
    // 1.
    drive::RelaunchWithLevelsCompleted(Player, Levels - 20);
    Player.Key("D");
    int loads = CoreContainer::CountSceneLoaded();
    drive::moves::PressCheat(Player, "Skip 50 levels");
    Restarted(loads);
    const auto completedIn = [](int loop) {
        return std::ranges::count_if(Core().Save().LevelProperties, [loop](const auto& entry) {
            return entry.first.Loop == loop && entry.second.CompletedPicture;
        });
    };
    EXPECT_EQ(completedIn(0), Levels);
    EXPECT_EQ(completedIn(1), 30);

    loads = CoreContainer::CountSceneLoaded();
    drive::moves::PressCheat(Player, "Finish the loop");
    Restarted(loads);
    EXPECT_EQ(completedIn(1), Levels);
    EXPECT_EQ(completedIn(2), 0);
}

TEST_F(DevWindow, TheFarmLevelStopsAtOneAndARowAddsOnlyWholeNumbersOfPlants) {
    Player.Options().Host.Remote = "everything-on";
    drive::RelaunchWithLevelsCompleted(
        Player, 20, [](CoreProperties& save) { save.ItemResourceCounts[ItemResourceType::FarmLevel] = 2; });
    Player.Key("D");
    PressCheat("Farm cheats");
    // Counted while the panel is showing for the first time, for comparison with the second
    // showing at the end.
    const int rows = static_cast<int>(Player.See().Texts.size());
    // From level 2 the first press leads to 1, and the second must be refused with a log line
    // instead of reaching 0.
    Player.Press("Level down");
    Player.Press("Level down");
    EXPECT_EQ(Held(ItemResourceType::FarmLevel), 1);
    EXPECT_EQ(Log.Count("at its first level already"), 1);

    FarmItemData& seedlings =
        *(*Game().MetaManager->FarmController->FarmResourceManager)[{FarmResourceType::PlantTomato, 0}];
    const int before = seedlings.ActualCount();
    for (const char* typed : {"5", "x", "2.5"}) {
        Player.Press("Amount");
        // Four presses are enough to clear what the earlier rounds typed; a longer sample would
        // need more, or its remains would mix with the next one.
        for (int letter = 0; letter < 4; ++letter)
            Player.Key("Backspace");
        Player.Type(typed);
        Player.Press("Add plants");
        Player.Wait(0.1);
    }
    EXPECT_EQ(seedlings.ActualCount(), before + 5) << "Only the whole number was added";
    EXPECT_EQ(Log.Count("is not a whole number"), 2);

    Player.Press("Close");
    PressCheat("Farm cheats");
    EXPECT_EQ(static_cast<int>(Player.See().Texts.size()), rows) << "A second showing makes no second set of rows";
}

TEST_F(DevWindow, TheRatingIsAskedForOnlyAtTheConfiguredLevelAndAnIndexOutOfRangeAsksNothing) {
    // The one that asks comes last, since the stand-in remembers that it has asked.
    for (const auto& [rateUsLevel, asks] : {std::pair{100000, 0}, std::pair{-3, 0}, std::pair{0, 1}}) {
        // fmt turns the doubled braces into single ones and puts the level in place of the lone
        // pair.
        Player.Options().Host.Remote =
            Files.Write("remote.json", fmt::format(R"({{"game_settings": {{"gameplay": {{"generalSettingsSetup": {{
                "rateUsLevel": {}}}}}}}}})",
                                                   rateUsLevel));
        Player.Relaunch();
        drive::RelaunchWithSave(Player, [](CoreProperties&) {});
        Player.Key("D");
        // Compared as a difference, so requests made before this press do not count towards the
        // case.
        const std::size_t before = Player.Calls("showRateAppPopup").size();
        PressCheat("Merge the level");
        EXPECT_EQ(Player.Calls("showRateAppPopup").size() - before, static_cast<std::size_t>(asks)) << rateUsLevel;
        // Closes the window again: its open state lasts through a relaunch, and the D of the next
        // case would then close it instead of opening it.
        Player.Key("D");
    }
}

TEST_F(DevWindow, FinishingADeliveryLevelClearsItsCollectingAndItsSendTimer) {
    Player.Options().Host.Remote = "everything-on";
    drive::RelaunchWithLevelsCompleted(
        Player, 3, [](CoreProperties& save) { save.ItemResourceCounts[ItemResourceType::KeySticker] = 3; });
    Player.Wait(1);
    Player.Press("Delivery action");
    Player.Wait(0.5);
    // Proves that sending the pack stored the timer, without which its absence at the end would
    // show nothing.
    ASSERT_NE(Player.Save().Dump().find("DeliveryEventButton"), std::string::npos);
    // Set straight in the live save, so that the cheat has a flag to clear without a pack being
    // opened first.
    Core().Save().DeliveryEventProperties.IsCollectingStickers = true;

    Player.Key("D");
    const int loads = CoreContainer::CountSceneLoaded();
    drive::moves::PressCheat(Player, "Finish delivery");
    Restarted(loads);
    EXPECT_FALSE(Core().Save().DeliveryEventProperties.IsCollectingStickers);
    EXPECT_EQ(Player.Save().Dump().find("DeliveryEventButton"), std::string::npos);
}
