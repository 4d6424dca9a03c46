/*
 * Checks the level cards under the board: tapping and holding for stickers, the notices when none
 * can be given, the reload timer and the hand that guides new players. Stage relaunches with a
 * number of levels done and an optional edit of the save, and the tests then press the first card,
 * which belongs to the level being played. Energy read from the save is the measure of how many
 * stickers a card gave, one for each.
 */
#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/Driver.h"
#include "drive/GameProbe.h"
#include "drive/Staging.h"
#include "engine/base/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/board/cards/LevelCardView.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/common/tutorial/TutorialGameFinger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/screens/GameState.h"
#include "game/core/screens/MenuState.h"

namespace {

using namespace game;

class CardsTest : public testing::Test {
protected:
    ~CardsTest() override { EXPECT_EQ(Driver.Errors(), 0); }

    void Stage(int completed, const std::function<void(CoreProperties&)>& edit = {}) {
        drive::RelaunchWithLevelsCompleted(Driver, completed, edit);
        Driver.Wait(1);
    }

    static UIHolder& Hud() { return *drive::Core().GameManager->UIHolder; }
    static LevelCardView& Card() { return *Hud().GamePanel->CartLevelPanels.front(); }
    static CoreProperties& Save() { return drive::Core().Save(); }
    static bool FingerIsOnCard() {
        const SceneNode& hints = Hud().TutorialGameFinger->Node();
        // The first visible hand decides: it counts as on the card when it is within one pixel of
        // the card's own point.
        for (SceneNode& part : hints.Children())
            if (part.Find<TutorialFinger>() && part.IsActiveInHierarchy())
                return glm::distance(ScreenPointOf(part), ScreenPointOf(Card())) < 1;
        return false;
    }
    // The card has to be in view, as its button is looked up on the screen.
    Vec2 CardCentre() { return Driver.See().Button(Card().Node().Name())->Centre; }

    // Holding gives stickers until the card runs into its reload. The hold must last until then,
    // and the short wait lets the release settle.
    void HoldUntilReload() {
        Driver.Down(0, CardCentre());
        EXPECT_TRUE(Driver.WaitUntil([] { return Card().Status() == StatusCart::Reload; }, 15));
        Driver.Up(0);
        Driver.Wait(0.4);
    }

    /// Drags one of two equal items of a type onto the other.
    void MergeTwo(std::string_view type) {
        // A copy of what is on screen, so the addresses compared below tell two entries apart and
        // a sticker is not paired with itself.
        const std::vector<drive::SeenItem> items = Driver.See().Items;
        for (const drive::SeenItem& a : items)
            for (const drive::SeenItem& b : items)
                if (&a != &b && a.Type == type && b.Type == type && a.Index == b.Index && a.Step == b.Step)
                    return Driver.Drag(a.Centre, b.Centre), Driver.Wait(0.5);
        ADD_FAILURE() << "No pair of " << type;
    }

    drive::Driver Driver;
};

TEST_F(CardsTest, ATapSpawnsOneAHoldAStreamAndASwipeOnlyScrolls) {
    // Without reloads, the long hold below is not cut short by the card's timer.
    Stage(2, [](CoreProperties& save) { save.DevCheatsProperties.IsCardReloadsDisabled = true; });
    const int energy = Save().EnergyCount;
    const Vec2 card = CardCentre();
    Driver.Tap(card);
    // Moves 40 pixels in a tenth of a second, which still counts as a tap; with the plain tap
    // before it, that makes 2 energy.
    Driver.Drag(card, card + Vec2(40, 0), 0.1);
    EXPECT_EQ(energy - Save().EnergyCount, 2);

    Driver.Down(0, card);
    Driver.Wait(0.25);
    // A quarter of a second is too short to start the stream, so the count is still 2.
    EXPECT_EQ(energy - Save().EnergyCount, 2);
    Driver.Wait(1.75);
    const int afterRamp = Save().EnergyCount;
    Driver.Wait(1);
    // After two seconds the stream is at its full pace of about six a second. One either way
    // allows for where the measured second begins.
    EXPECT_NEAR(afterRamp - Save().EnergyCount, 6, 1);
    Driver.Up(0);

    const int afterHold = Save().EnergyCount;
    // Starts well beside the card and ends on it, which must scroll the row and not spawn.
    // Afterwards the card has left the view.
    Driver.Drag(card + Vec2(600, 0), card, 0.25);
    Driver.Wait(2);
    EXPECT_EQ(Save().EnergyCount, afterHold);
    EXPECT_FALSE(Driver.See().Button(Card().Node().Name()));
}

TEST_F(CardsTest, EachRefusalHasItsNoticeAndCostsNothing) {
    const auto holdUntil = [&](std::string_view notice) {
        Driver.Down(0, CardCentre());
        EXPECT_TRUE(Driver.WaitUntil([&] { return Driver.Wait(0.3), Driver.See().Shows(notice); }, 15)) << notice;
        const int energy = Save().EnergyCount;
        // The pointer stays down past the notice's life. It must fade although the card is still
        // held, and the hold must cost nothing meanwhile.
        Driver.Wait(1.1);
        Driver.Up(0);
        EXPECT_FALSE(Driver.See().Shows(notice));
        EXPECT_EQ(Save().EnergyCount, energy);
    };
    Stage(0, [](CoreProperties& save) { save.DevCheatsProperties.IsCardReloadsDisabled = true; });
    Driver.Press("Card Wedding");
    Driver.Press("Trash");
    Driver.Wait(0.2);
    EXPECT_TRUE(Driver.See().Shows("Complete more sticker books to unlock") &&
                Driver.See().Shows("Drag sticker to remove"));
    holdUntil("Max count stickers in field");

    // One energy pays for a single sticker, and the hold then runs into the refusal.
    Stage(2, [](CoreProperties& save) { save.EnergyCount = 1; });
    holdUntil("No power, please wait");
    EXPECT_FALSE(Driver.See().Windows.empty());

    // Read while this level's card is there, because the edit below runs during the relaunch.
    const int stickers = Card().Parameters()->UniqueStickersOnLevelCount;
    Stage(2, [&](CoreProperties& save) {
        save.EnergyCount = 500;
        // Marks all but index 0 as done, so the card has the pieces of a single sticker left to
        // give.
        for (int index = 1; index < stickers; ++index)
            save.LevelProperties.At({LevelId::Pirates, 0}).CompletedStickers.Add(index);
    });
    holdUntil("Empty");
    // The energy spent equals the pieces of that one sticker: the card gave each of them once and
    // then stopped.
    EXPECT_EQ(500 - Save().EnergyCount, Card().Parameters()->GetMaxPerSticker(0));
}

TEST_F(CardsTest, AReloadOutlastsARelaunchAndCanBeSkippedForGemsOrAVideo) {
    Stage(2);
    HoldUntilReload();
    Driver.Relaunch();
    Driver.Ready();
    drive::DismissGreetingOffers(Driver);
    Driver.Wait(1);
    ASSERT_EQ(Card().Status(), StatusCart::Reload);
    Driver.Tap(CardCentre());
    Driver.Wait(0.4);
    EXPECT_TRUE(Driver.See().Shows("Reloading, please wait"));
    const int gems = Save().GemCount;
    Driver.Press("Buy");
    EXPECT_LT(Save().GemCount, gems);
    EXPECT_EQ(Card().Status(), StatusCart::Default);

    // The second round moves the clock on by an hour while the video plays, so the timer runs out
    // at the same time as it is skipped. The count of one below shows that the two together make
    // one reload.
    for (const double videoOverrun : {0, 3600}) {
        Stage(2);
        HoldUntilReload();
        Driver.Press("Video");
        Driver.ShiftClock(videoOverrun);
        EXPECT_TRUE(Driver.WaitUntil([&] { return Card().Status() == StatusCart::Default; }));
        Driver.Wait(6);
        EXPECT_EQ(Card().Parameters()->CountReloads, 1);
        EXPECT_FALSE(Driver.See().HasWindow("LevelReloadSkipPopup"));
    }
}

TEST_F(CardsTest, ANewPlayerIsPointedAtTheCardThatIsReadyToStick) {
    drive::RelaunchReadyToStick(Driver);
    Driver.Wait(1);
    EXPECT_TRUE(Driver.See().Shows("STICK IT!"));
    EXPECT_TRUE(FingerIsOnCard());

    drive::Core().GameManager->EnterState<MenuState>();
    Driver.Wait(0.5);
    // The hand must not stay behind on another screen.
    EXPECT_FALSE(FingerIsOnCard());
    drive::Core().GameManager->EnterState<GameState>();
    Driver.Wait(0.5);
    EXPECT_TRUE(FingerIsOnCard()) << "The hint comes back with its card";
}

TEST_F(CardsTest, ANewPlayerIdleAtAnEmptyBoardIsPointedAtACardWithStickersLeft) {
    Stage(0);
    // The bound of 40 rounds keeps a board that does not empty from looping forever.
    for (int round = 0; round < 40 && !Driver.See().Items.empty(); ++round) {
        Driver.Drag(Driver.See().Items.back().Centre, Driver.See().Button("Trash")->Centre);
        Driver.Wait(0.3);
    }
    EXPECT_TRUE(Driver.WaitUntil(FingerIsOnCard, 20));
    EXPECT_FALSE(Card().Parameters()->AllStickersAreUsed);
}

TEST_F(CardsTest, HalfwayThroughTheSecondLevelAMergeBringsTwoEnergyStickersToMergeAndCollect) {
    Stage(1, [](CoreProperties& save) {
        const LevelCyclicId id{LevelId::Wedding, 0};
        save.LevelProperties[id] = {.Id = id, .CompletedStickers = {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    });
    // Five stickers, among which the merge below needs two equal ones.
    for (int tap = 0; tap < 5; ++tap)
        Driver.Tap(CardCentre());
    Driver.Wait(3);
    MergeTwo("RegularSticker");
    ASSERT_EQ(Save().EnergyTutorialStage, 1);
    // They fall onto the board, and until the drag begins the hand rests on the first where it lands. The drag
    // begins 2.1 s after they appear: the start delay of 1.5 s, a pause of 0.3 s and a press of 0.3 s.
    SceneNode& hand = Hud().TutorialGameFinger->Node().FindInChildren<TutorialFinger>()->Node();
    const auto fromNearest = [&] {
        // Begins with a distance larger than any expected, so that the first energy sticker
        // replaces it.
        float nearest = Screen::MaxHeight;
        for (const drive::SeenItem& item : Driver.See().Items)
            if (item.Type == "EnergySticker")
                nearest = std::min(nearest, glm::distance(drive::FlipY(ScreenPointOf(hand)), item.Centre));
        return nearest;
    };
    // MergeTwo has already waited 0.5 s, so the ten looks run from 1.1 s to 2.0 s, all before the
    // drag at 2.1 s. The loop ends at 2.1 s, and half a second more gives 2.6 s.
    Driver.Wait(0.6);
    for (int look = 0; look < 10; ++look) {
        EXPECT_LT(fromNearest(), 90) << look;
        Driver.Wait(0.1);
    }
    Driver.Wait(0.5);
    // Halfway, wherever the two have come to lie.
    std::vector<Vec2> energy;
    for (const drive::SeenItem& item : Driver.See().Items)
        if (item.Type == "EnergySticker")
            energy.push_back(item.Centre);
    ASSERT_EQ(energy.size(), 2u);
    // Exactly midway the hand would be half the distance from both; a third leaves room for a look
    // slightly off the middle.
    EXPECT_GT(fromNearest(), glm::distance(energy[0], energy[1]) / 3) << "Halfway between the two at 2.6 s";
    Driver.Wait(1.5);
    MergeTwo("EnergySticker");
    EXPECT_EQ(Save().EnergyTutorialStage, 2);
    EXPECT_TRUE(Hud().TutorialGameFinger->IsFingerActive);
}

// What a level leaves behind when it is done: its card's reload timer, which ran out or was running, left the save.
TEST_F(CardsTest, AFinishedLevelLeavesNoReloadTimerInTheSave) {
    const auto reloadTimers = [&] {
        std::vector<std::string> levels;
        // Held in a local so that the entries looped over below stay alive.
        const Json save = Driver.Save();
        for (const Json& activity : save["activities"].AsArray())
            if (activity["$type"].AsString().find("TimedCartReload") != std::string::npos)
                levels.push_back(activity["subject"]["id"]["id"].AsString());
        return levels;
    };
    Driver.Ready();
    // Taken before the level is played, since another card is in front afterwards. Without its
    // prefix the card's name is the level's name as the save writes it.
    const std::string first = Card().Node().Name().substr(std::string_view("Card ").size());
    drive::PlayLevels(Driver, 1);
    Driver.Ready();
    ASSERT_EQ(drive::GameProbe::CompletedLevels(), 1);
    // Looks for the finished level alone; a timer of another level may rightly be in the save.
    EXPECT_THAT(reloadTimers(), testing::Not(testing::Contains(first)));
}

} // namespace
