/*
 * Plays an event that runs on a board of its own beside the main game, with its own energy,
 * stickers and battle pass. A save with enough completed levels opens the event, a button leads to
 * its board, and its cards bring stickers whose completion raises the pass. The tests press
 * buttons for what a player does, and read the live core for resource counts, claims and saved
 * runs. The helpers look the core up at each call, so they serve before and after a relaunch.
 */
#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/Staging.h"
#include "engine/ui/Slider.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/kit/Theme.h"
#include "game/common/widgets/Sizers.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/EventsSetup.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/save/FarmProperties.h"
#include "game/events/GameEventManager.h"
#include "game/events/quests/QuestPanel.h"
#include "game/events/scene/BattlePassEventController.h"
#include "game/events/scene/MergeSceneMapEventController.h"
#include "game/events/scene/SceneEventViews.h"

namespace {

using namespace game;

class SceneEventTest : public testing::Test {
protected:
    // The body of the destructor runs while Driver still exists, so an error counted at any point
    // of a test fails that test.
    ~SceneEventTest() override { EXPECT_EQ(Driver.Errors(), 0); }

    static GameManager& Game() { return *drive::Core().GameManager; }
    static CoreProperties& Save() { return drive::Core().Save(); }
    // The event has to exist before this is called, since the result is dereferenced and cast
    // directly. The first test asserts that right after its relaunch.
    static MergeSceneMapEventController& Event() {
        return static_cast<MergeSceneMapEventController&>(*Game().GameEventManager->GetEvent(EventName::SceneMapEvent));
    }
    static int Held(ItemResourceType type) { return (*Game().ItemResourceManager)[type].ActualCount(); }
    static std::size_t EventStickers() {
        return static_cast<std::size_t>(std::ranges::count_if(
            Game().ItemManager->FieldObjectHolder->GetAllEventStickers(),
            [](const Ref<Sticker>& sticker) { return sticker->Id().ParentEvent == EventName::SceneMapEvent; }));
    }

    void Press(std::string_view name, double seconds = 0.5) {
        Driver.Press(name);
        Driver.Wait(seconds);
    }

    void Enter() {
        Press("Scene event", 2);
        ASSERT_EQ(Driver.See().Screen, "EventMergeGame");
    }

    drive::Driver Driver{{.Host = {.Remote = "everything-on"}}};
};

TEST_F(SceneEventTest, ItsBoardSpendsEventEnergyAndStuckStickersRaiseAPassWhoseRewardsAreClaimedOnce) {
    drive::RelaunchWithLevelsCompleted(Driver, 6);
    Driver.Wait(1);
    ASSERT_TRUE(Game().GameEventManager->GetEvent(EventName::SceneMapEvent));
    Enter();
    EXPECT_TRUE(Driver.See().HasWindow("SceneEventTutorialPopup"));
    Press("Close");
    EXPECT_EQ(Save().TutorialsProperties.EventScenePopupTutorial, 1);

    // Both energies are noted, because the cards must draw on the event's own and leave the
    // ordinary one as it was.
    const int eventEnergy = Held(ItemResourceType::EventEnergy);
    const int energy = Held(ItemResourceType::Energy);
    for (int tap = 0; tap < 4; ++tap)
        Press("Event card");
    Driver.Wait(1);
    EXPECT_GT(EventStickers(), 0u);
    EXPECT_LT(Held(ItemResourceType::EventEnergy), eventEnergy);
    EXPECT_EQ(Held(ItemResourceType::Energy), energy);

    // Five stuck stickers reach the pass's second level.
    LevelSceneParametres& level = *Event().Level();
    // Indices 0 to 4 are each reported as completed and then marked in the picture directly,
    // without playing for them. UpdateData follows once all five are in, before the pass is read.
    for (int index = 0; index < 5; ++index) {
        level.OnStickerCompleted({StickerType::Regular, level.Id(), index, 0, EventName::SceneMapEvent});
        level.CompletedStickerInPicture(index);
    }
    Event().UpdateData();
    BattlePassEventController& pass = *Event().BattlePass();
    EXPECT_EQ(pass.CurrentLevel(), 2);
    EXPECT_TRUE(pass.HasRewardsToClaim());

    Press("Pass");
    ASSERT_TRUE(Driver.See().HasWindow("EventBattlePassUI"));
    // The track runs down the ten rows ahead and is filled through the two reached.
    const auto* track =
        Game().UIHolder->PopupManager->EventBattlePassUI->Node().FindInChildren<VerticalSliderUpdateView>();
    ASSERT_TRUE(track);
    // The track is cut off where the pass ends: two rows reached and ten ahead make 12, or fewer
    // if the pass has fewer levels.
    const int rows = std::min(2 + EventBattlePassUI::ShowNextLevelCount, static_cast<int>(pass.Config().Levels.size()));
    EXPECT_EQ(track->Slider->MaxValue(), rows);
    EXPECT_EQ(track->Slider->Value(), 2);
    // The length is counted in gaps, not rows: 12 rows have 11 gaps between them.
    EXPECT_FLOAT_EQ(RectOf(track->Slider).Size().y, track->SliderSpacing * static_cast<float>(rows - 1));
    const int before = Held(ItemResourceType::EventEnergy);
    // Two reached rows with a free and a paid side give at most four claims. The view is read
    // afresh for each one, since a claim changes which buttons are enabled.
    for (int claim = 0; claim < 4; ++claim) {
        const auto buttons = Driver.See().Buttons;
        const auto open =
            std::ranges::find_if(buttons, [](const auto& each) { return each.Name == "Claim" && each.Enabled; });
        if (open == buttons.end())
            break;
        Driver.Tap(open->Centre);
        Driver.Wait(0.5);
    }
    EXPECT_TRUE(pass.ClaimedFree(0) && pass.ClaimedPaid(0) && pass.ClaimedFree(1) && pass.ClaimedPaid(1));
    // Level 0 pays 30 and 60 event energy; a second claim of it pays nothing.
    pass.ClaimFree(0, {});
    Driver.Wait(1);
    // 30 and 60 make the 90 that must at least arrive, and the bound stays open upwards for what
    // the other claimed row pays. The exact list after it shows that row 0 was entered only once.
    EXPECT_GE(Held(ItemResourceType::EventEnergy), before + 90);
    EXPECT_EQ(Save().EventsProperties.GetActiveOrCreate(EventName::SceneMapEvent).BattlePass.ClaimedFreeRewards,
              (std::vector{0, 1}));
    EXPECT_FALSE(pass.HasRewardsToClaim());
}

// Every slot of the map can be reached, out to its edges, and every reached row of the pass claimed.
TEST_F(SceneEventTest, TheBotSticksTheWholeMapAndClaimsThePass) {
    // Closing the tutorial leaves a 1 in the save, as the first test checks, so this save starts
    // as if the popup had been seen.
    drive::RelaunchWithLevelsCompleted(
        Driver, 6, [](CoreProperties& save) { save.TutorialsProperties.EventScenePopupTutorial = 1; });
    Driver.Wait(1);
    Enter();
    drive::PlayUntil(Driver, [](const drive::View&) { return Event().EventIsFullyCompleted(); });
    EXPECT_TRUE(Event().BattlePass()->Completed());
    // The map can be complete while rewards of the pass are still unclaimed, so the bot plays on
    // until none is left.
    drive::PlayUntil(Driver, [](const drive::View&) { return !Event().BattlePass()->HasRewardsToClaim(); });
    EXPECT_EQ(drive::Core().Save().EventsProperties.GetActiveOrCreate(EventName::SceneMapEvent).Iteration, 0);
}

TEST_F(SceneEventTest, AnEndedRunLeavesItsBoardForGoodAndTheNextLoadStartsTheNext) {
    drive::RelaunchWithLevelsCompleted(
        Driver, 6, [](CoreProperties& save) { save.TutorialsProperties.EventScenePopupTutorial = 1; });
    Driver.Wait(1);
    Enter();
    Press("Event card");
    Press("Event card", 1);
    const std::size_t spawned = EventStickers();
    ASSERT_GT(spawned, 0u);
    // The event opens at exactly this many levels, and a relaunch finds its level for the stickers it saved.
    Driver.Relaunch();
    Driver.Ready();
    drive::DismissGreetingOffers(Driver);
    EXPECT_EQ(EventStickers(), spawned);
    Enter();

    // The run runs out while the player is on its board.
    Event().CurrentActivity->Complete();
    // The ended run is acted on as frames go by, so the return to the main board needs time.
    Driver.Wait(3);
    EXPECT_EQ(Driver.See().Screen, "MergeGame");
    EXPECT_EQ(EventStickers(), 0u);
    EXPECT_FALSE(Driver.See().Button("Scene event"));

    Driver.Relaunch();
    Driver.Ready();
    drive::DismissGreetingOffers(Driver);
    const auto& runs = Save().EventsProperties.Events;
    const auto scene = [](const EventProperty& run) { return run.EventName == EventName::SceneMapEvent; };
    ASSERT_EQ(std::ranges::count_if(runs, scene), 2);
    // The finished run stays in the list ahead of the new one, so the first match is the old run.
    EXPECT_TRUE(std::ranges::find_if(runs, scene)->Finished);
    EXPECT_EQ(Event().Level()->Id().Loop, 1);
    EXPECT_TRUE(Event().InProgress());
    EXPECT_TRUE(Driver.See().Button("Scene event"));
}

// On the event board the pass panel hangs below the quest panel while that is open there, and takes its room when it
// is folded, as it does with quests off, instead of leaving a gap below the boosters.
TEST_F(SceneEventTest, OnTheEventBoardThePassPanelHangsBelowTheOpenPanelOnly) {
    drive::RelaunchWithLevelsCompleted(Driver, 12,
                                       [](CoreProperties& save) { save.FarmProperties.IsFarmOpened = true; });
    const QuestPanel& quest = *drive::Core().GameManager->UIHolder->QuestPanel;
    // The first view must show the quest panel folded, so it is taken only once the panel has
    // shrunk to its button.
    ASSERT_TRUE(Driver.WaitUntil([&] { return quest.IsCollapsedToButton(); }, 8));
    Enter();
    Press("Close", 1);
    const drive::View folded = Driver.See();
    Driver.Press("Quest");
    Driver.Wait(1);
    const drive::View open = Driver.See();

    // Seen boxes have y growing downwards, so the top edge has the smaller value.
    const auto top = [](const drive::Box& box) { return box.Centre.y - box.Size.y / 2; };
    const auto bottom = [](const drive::Box& box) { return box.Centre.y + box.Size.y / 2; };
    const drive::SeenButton* panel = open.Button("Quest panel");
    ASSERT_TRUE(panel);
    for (const char* name : {"Stick it", "Pass"}) {
        const drive::SeenButton* below = open.Button(name);
        const drive::SeenButton* risen = folded.Button(name);
        ASSERT_TRUE(below && risen) << name;
        EXPECT_GT(top(*below), bottom(*panel)) << name;
        // Opening the quest panel moves each button down by the height of that panel, give or take
        // a small gap: with a panel 300 high, a top at 500 goes to about 800.
        EXPECT_NEAR(top(*below) - top(*risen), panel->Size.y, Theme::SmallGap) << name;
    }
}

} // namespace
