#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/Staging.h"
#include "engine/base/Global.h"
#include "engine/content/ContentLibrary.h"
#include "engine/ui/Canvas.h"
#include "game/board/cards/LevelCardView.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/GameEventManager.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"
#include "game/events/delivery/DeliveryEventButton.h"
#include "game/events/delivery/DeliveryEventRewardPopup.h"
#include "game/stickerbook/book/BookStateType.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using namespace game;

class DeliveryTest : public testing::Test {
public:
    ~DeliveryTest() override { EXPECT_EQ(Driver.Errors(), 0); }

    static GameManager& Game() { return *drive::Core().GameManager; }
    static CoreProperties& Save() { return drive::Core().Save(); }
    static BaseDeliveryMapEventController& Delivery() { return *Game().GameEventManager->GetRunningDelivery(); }
    static DeliveryEventButton& Button() { return *Delivery().DeliveryEventButton; }
    static int Keys() { return Delivery().KeyStickerItemResource().ActualCount(); }
    static Ref<LevelSceneParametres> Level() { return Delivery().Level(); }

    void Begin(int levels, const std::function<void(CoreProperties&)>& edit = {}) {
        drive::RelaunchWithLevelsCompleted(Driver, levels, edit);
        Driver.Wait(1);
    }

    using Edit = std::pair<EventName, std::function<void(Json& entry)>>;

    /// From the next launch on, the packaged events with the entries of those events changed, and then the section.
    void Configure(std::initializer_list<Edit> edits, const std::function<void(Json& setup)>& last = {}) {
        Driver.Ready();
        Json setup = Json::Parse(*Service<ContentLibrary>().ReadText("config/default.json"))["eventsSetup"];
        for (Json& entry : setup.Find("events")->AsArray())
            for (const auto& [name, edit] : edits)
                if (entry["eventName"].AsString() == EnumName(name))
                    edit(entry);
        if (last)
            last(setup);
        Driver.Options().Host.Remote =
            Files.Write("remote.json", R"({"game_settings": {"events": {"eventsSetup": )" + setup.Dump() + "}}}");
    }

    void Press(std::string_view name) {
        Driver.Press(name);
        Driver.Wait(0.5);
    }

    int Held(ItemResourceType type) { return (*Game().ItemResourceManager)[type].ActualCount(); }

    support::TempFolder Files;
    drive::Driver Driver;
};

int FinishedRuns(const CoreProperties& save) {
    return static_cast<int>(std::ranges::count_if(save.EventsProperties.Events, [](const EventProperty& run) {
        return run.EventName == EventName::DeliveryMapEventV2 && run.Finished;
    }));
}

/// The event's stickers on the board, and those already merged to the end.
std::multiset<std::pair<int, int>> EventStickers() {
    const LevelSceneParametres& level = *DeliveryTest::Level();
    std::multiset<std::pair<int, int>> found;
    for (const Ref<Sticker>& sticker : DeliveryTest::Game().ItemManager->FieldObjectHolder->GetAllEventStickers())
        if (sticker->Id().Id == level.Id())
            found.emplace(sticker->Id().StickerIndex, sticker->Id().StickerSpriteIndex);
    for (const int index : level.CompletedStickers())
        found.emplace(index, -1);
    return found;
}

/// Plays the first `runs` runs of the second kind, relaunching halfway through each and after it.
void PlayRunsOfTheSecondKind(drive::Driver& driver, int runs) {
    const std::vector<LevelId> played = {LevelId::ArcadeClubDelivery, LevelId::SeamstressDelivery,
                                         LevelId::StickerBoardsDelivery, LevelId::WitchDelivery};
    for (int run = 0; run < runs; ++run) {
        ASSERT_EQ(DeliveryTest::Level()->Id(), (LevelCyclicId{played[run], run}));
        const int half = DeliveryTest::Level()->UniqueStickersOnLevelCount / 2;
        drive::PlayUntil(driver,
                         [&](const drive::View&) { return DeliveryTest::Level()->CompletedStickersCount() >= half; });
        const auto before = EventStickers();
        driver.Relaunch();
        driver.Ready();
        EXPECT_EQ(EventStickers(), before) << run;
        drive::PlayUntil(driver, [&](const drive::View&) { return FinishedRuns(DeliveryTest::Save()) > run; });
        EXPECT_TRUE(DeliveryTest::Save().LevelProperties.Find({played[run], run})->CompletedPicture);
        driver.Relaunch();
        driver.Ready();
    }
}

// The four runs take longest of all the scenarios; under the sanitizers the first run alone stands in for them.
TEST_F(DeliveryTest, TheBotPlaysEveryRunOfTheSecondKindAndARelaunchLosesNoSticker) {
    Begin(3);
    PlayRunsOfTheSecondKind(Driver, 4);
    EXPECT_EQ(Level()->Id(), (LevelCyclicId{LevelId::ArcadeClubDelivery, 4}));
    EXPECT_GT(Save().DeliveryEventProperties.CountSendPackStickers, 8);
    EXPECT_FALSE(Driver.Events("ad_rewarded_delivery_double_reward").empty() && Driver.Calls("showRewarded").empty());
}

TEST_F(DeliveryTest, TheBotPlaysTheFirstRunOfTheSecondKindAndARelaunchLosesNoSticker) {
    Begin(3);
    PlayRunsOfTheSecondKind(Driver, 1);
    EXPECT_EQ(Level()->Id(), (LevelCyclicId{LevelId::SeamstressDelivery, 1}));
}

TEST_F(DeliveryTest, AKeySendsAPackThatIsSkippedOpenedAndPaidOnceOrDoubled) {
    Begin(3, [](CoreProperties& save) {
        save.ItemResourceCounts[ItemResourceType::KeySticker] = 3;
        // A count from a damaged save reads as none sent.
        save.DeliveryEventProperties.CountSendPackStickers = -5;
    });
    EXPECT_EQ(Button().State(), StateDeliveryButton::WaitStartTimer);
    const int gems = Held(ItemResourceType::Hard);

    // Only the first journey is skipped for free, and the count of keys follows each send.
    Press("Delivery action");
    EXPECT_EQ(Button().State(), StateDeliveryButton::WaitingTimer);
    EXPECT_EQ(Keys(), 2);
    EXPECT_TRUE(Driver.See().Shows("2"));
    Press("Free skip");
    EXPECT_TRUE(Driver.See().Shows("OPEN"));
    Press("Delivery action");
    ASSERT_TRUE(Driver.See().HasWindow("DeliveryEventRewardPopup"));
    // Closing twice pays once.
    DeliveryEventRewardPopup& popup = *Game().UIHolder->PopupManager->DeliveryEventRewardPopup;
    const int energy = Held(ItemResourceType::Energy);
    popup.Close();
    popup.Close();
    Driver.Wait(2);
    EXPECT_EQ(Held(ItemResourceType::Energy), energy + 10);
    EXPECT_FALSE(Level()->BaseStickersOnField.empty());

    // The second journey, of 3600 seconds, costs gems; its pack holds 5 gems, which a video doubles.
    Press("Delivery action");
    EXPECT_EQ(Keys(), 1);
    EXPECT_FALSE(Driver.See().Button("Free skip"));
    EXPECT_EQ(Button().SkipPrice(), 35);
    Press("Skip");
    EXPECT_EQ(Held(ItemResourceType::Hard), gems - 35);
    Press("Delivery action");
    Press("Video");
    EXPECT_FALSE(popup.Node().IsActiveSelf());
    EXPECT_TRUE(Driver.WaitUntil([&] { return Held(ItemResourceType::Hard) == gems - 35 + 10; }));
    Driver.Wait(1);
    EXPECT_EQ(Held(ItemResourceType::Hard), gems - 35 + 10);
    EXPECT_EQ(Save().DeliveryEventProperties.CountSendPackStickers, 2);

    // Short of gems for the third skip, the player is taken to the shop's gems instead.
    ItemResource& hard = (*Game().ItemResourceManager)[ItemResourceType::Hard];
    hard.AddTotalAmount(-hard.ActualCount(), CollectableInitiatorType::Cheats);
    Press("Delivery action");
    Press("Skip");
    Driver.Wait(1.5);
    EXPECT_EQ(Button().State(), StateDeliveryButton::WaitingTimer);
    const drive::View shop = Driver.See();
    EXPECT_TRUE(shop.HasWindow("StoreWindow"));
    const auto heading = std::ranges::find(shop.Texts, "Gems", &drive::SeenText::Text);
    ASSERT_NE(heading, shop.Texts.end());
    EXPECT_LT(heading->Centre.y, 500) << "Scrolled to the gems";
}

TEST_F(DeliveryTest, AStickerOfAnEarlierPackThatWasThrownAwayComesBack) {
    Begin(3, [](CoreProperties& save) {
        save.ItemResourceCounts[ItemResourceType::KeySticker] = 1;
        save.DeliveryEventProperties.CountSendPackStickers = 0;
    });
    // Every chapter but the first done and merged, and the first one's sticker gone.
    LevelSceneParametres& level = *Level();
    while (level.EventChapterController().CurrentChapter() + 1 < std::ssize(level.EventChapterController().Chapters))
        level.NextChapter();
    for (int index = 1; index < level.UniqueStickersOnLevelCount; ++index)
        level.OnStickerCompleted({StickerType::Regular, level.Id(), index, 0, EventName::DeliveryMapEventV2});
    Game().ItemManager->RecalculateRuntimeData();
    ASSERT_FALSE(level.CompletedStickers().Contains(0));

    Press("Delivery action");
    Press("Free skip");
    Press("Delivery action");
    Press("Collect");
    Driver.Wait(2);
    EXPECT_GT(level.BaseStickersOnField[0], 0);
}

// The last sticker is stuck, and the book is left before its end restarts the game: the board still shows that run's
// card, which leads back to its finished picture, whose way back must begin the next run.
TEST_F(DeliveryTest, ThePictureOfARunLeftBeforeItsEndLeadsOnToTheNextRun) {
    Begin(3);
    const LevelCyclicId ended = Level()->Id();
    Level()->DebugCompleteLevel();
    Delivery().OnStickerStick({});
    ASSERT_EQ(FinishedRuns(Save()), 1);

    Game().OpenStickerBookEvent(Level(), BookStateType::StickingStickers);
    Driver.Wait(2);
    ASSERT_TRUE(Driver.See().Button("Exit"));
    Press("Exit");
    Driver.Ready();
    Driver.Wait(1);
    EXPECT_EQ(Driver.See().Screen, "MergeGame");
    EXPECT_EQ(Level()->Id(), (LevelCyclicId{LevelId::SeamstressDelivery, ended.Loop + 1}));
}

// A whole picture whose run has not ended keeps the card's offer to stick, and its book has nothing but a way out: the
// bot leaves the card alone and plays on.
// A save whose picture is whole but whose run goes on, as the first kind's run over the second kind's level left it.
TEST_F(DeliveryTest, AWholePictureOfARunNotEndedEndsItsRunAtLoadAndTheNextRunBegins) {
    Begin(3, [](CoreProperties& save) {
        LevelProperties& picture = save.LevelProperties.GetOrAdd({LevelId::ArcadeClubDelivery},
                                                                 LevelProperties{.Id = {LevelId::ArcadeClubDelivery}});
        for (int sticker = 0; sticker < 10; ++sticker) {
            picture.CompletedStickers.Add(sticker);
            picture.StickerInPicture.push_back(sticker);
        }
        picture.CompletedLevel = picture.CompletedPicture = true;
        picture.EventChapter = 9;
        save.DeliveryEventProperties.CurrentLevelId = LevelId::ArcadeClubDelivery;
        save.DeliveryEventProperties.BoundIteration = 0;
        save.DeliveryEventProperties.IsCollectingStickers = true;
    });
    EXPECT_EQ(FinishedRuns(Save()), 1);
    ASSERT_EQ(Level()->Id(), (LevelCyclicId{LevelId::SeamstressDelivery, 1}));
    EXPECT_NE(Button().LevelCardView->Status(), StatusCart::StickIt);
    EXPECT_FALSE(Save().DeliveryEventProperties.IsCollectingStickers);
    drive::PlayLevels(Driver, 1);
}

// Both kinds share the saved level; the first kind's run 0 must not take up the level of the second kind's run 0, whose
// end it could never report.
TEST_F(DeliveryTest, TheFirstKindDoesNotTakeUpTheLevelThatTheSecondKindLeftInTheSave) {
    Configure({{EventName::DeliveryMapEventV2, [](Json& entry) { entry.Set("enable", false); }},
               {EventName::DeliveryMapEvent, [](Json& entry) { entry.Set("enable", true); }}});
    Begin(3, [](CoreProperties& save) {
        save.EventsProperties.GetActiveOrCreate(EventName::DeliveryMapEventV2);
        save.DeliveryEventProperties.CurrentLevelId = LevelId::ArcadeClubDelivery;
        save.DeliveryEventProperties.BoundIteration = 0;
    });
    ASSERT_EQ(Delivery().EventName(), EventName::DeliveryMapEvent);
    EXPECT_EQ(Level()->Id(), (LevelCyclicId{LevelId::BigCity3, 0}));
}

// While the configuration switches the event off its level is not built, but its run is kept, and so are the stickers
// that the board held of it: they wait in the save, and come back with the event.
TEST_F(DeliveryTest, TheStickersOfAnEventSwitchedOffWaitInTheSaveForItsReturn) {
    Begin(3);
    const StickerId sticker{StickerType::Regular, Level()->Id(), 0, 1, EventName::DeliveryMapEventV2};
    Game().ItemManager->SpawnStickerOnPosition(sticker, {});
    const auto saved = [&] {
        return std::ranges::count(Save().GameField.StickersInField, sticker, &StickerProperties::StickerId);
    };
    Configure({{EventName::DeliveryMapEventV2, [](Json& entry) { entry.Set("enable", false); }}});
    for (int launch = 0; launch < 2; ++launch) {
        Driver.Relaunch();
        Driver.Ready();
        ASSERT_EQ(Game().GameEventManager->GetRunningDelivery(), nullptr);
        Driver.Away(1);
        EXPECT_EQ(saved(), 1) << launch;
    }

    Configure({});
    Driver.Relaunch();
    Driver.Ready();
    EXPECT_EQ(EventStickers().count({sticker.StickerIndex, sticker.StickerSpriteIndex}), 1u);
}

TEST_F(DeliveryTest, TheLockedButtonCountsTheLevelsThatAreMissing) {
    Begin(2);
    EXPECT_TRUE(Driver.See().Shows("Levels to unlock 1"));
    EXPECT_EQ(Game().GameEventManager->GetRunningDelivery(), nullptr);
}

TEST_F(DeliveryTest, AnEventWithBrokenConfigurationIsLoggedAndLeftOff) {
    using enum EventName;
    struct Case {
        EventName Event;
        const char* Logged;
        std::function<void(Json& entry)> Entry;
        std::function<void(Json& setup)> Setup;
    };
    const auto entry = [](const char* member, Json value) {
        return [member, value](Json& event) {
            event.Set("enable", true);
            event.Set(member, value);
        };
    };
    const auto pass = [](Json change) {
        return [change](Json& event) {
            event.Set("enable", true);
            Json pass = event["battlePassConfig"];
            for (const auto& [member, value] : change.AsObject())
                pass.Set(member, value);
            event.Set("battlePassConfig", pass);
        };
    };
    const std::vector<Case> cases{
        // A regular level, which the event cannot play.
        {DeliveryMapEventV2, "cannot be built", entry("linkedLevels", Json::Array{Json("Ocean")}), {}},
        {DeliveryMapEventV2, "has no linked levels", entry("linkedLevels", Json::Array{}), {}},
        {DeliveryMapEventV2,
         "has no reward table",
         entry("battlePassConfig", Json::Object{{"levels", Json::Array{}}}),
         {}},
        {DeliveryMapEventV2, "has no delivery timers", [](Json&) {},
         [](Json& setup) {
             setup.Set("deliveryEventConfig", Json::Object{{"timerEventDelivery", Json::Array{}}});
         }},
        {SceneMapEvent, "has no pass", pass(Json::Object{{"disable", Json(true)}}), {}},
        {SceneMapEvent, "has no pass", pass(Json::Object{{"levels", Json::Array{}}}), {}},
    };
    for (const Case& broken : cases) {
        support::LogCapture log;
        Configure({{broken.Event, broken.Entry}}, broken.Setup);
        Begin(6);
        const std::string what = fmt::format("{} {}", broken.Event, broken.Logged);
        EXPECT_GE(log.Count(broken.Logged), 1) << what;
        EXPECT_EQ(Game().GameEventManager->GetEvent(broken.Event), nullptr) << what;
        EXPECT_FALSE(Driver.See().Button(broken.Event == SceneMapEvent ? "Scene event" : "Delivery event")) << what;
        if (broken.Event == DeliveryMapEventV2) {
            EXPECT_EQ(Save().DeliveryEventProperties.CurrentLevelId, LevelId::None) << what;
        }
    }
    drive::PlayLevels(Driver, 1);
}

TEST_F(DeliveryTest, ARunThatRanOutOfAnEventThatDoesNotRepeatIsClosedOnceForGood) {
    Configure({{EventName::DeliveryMapEventV2, [](Json& entry) {
                    entry.Set("eventDuration", 60);
                    entry.Set("repeat", false);
                }}});
    Begin(3);
    ASSERT_TRUE(Delivery().InProgress());
    Driver.Away(120);
    for (int load = 0; load < 2; ++load) {
        Driver.Relaunch();
        Driver.Ready();
        ASSERT_EQ(Save().EventsProperties.Events.size(), 1u);
        EXPECT_TRUE(Save().EventsProperties.Events.front().Finished);
        EXPECT_EQ(Game().GameEventManager->GetRunningDelivery(), nullptr);
        EXPECT_FALSE(Driver.See().Button("Delivery event"));
    }
}

TEST_F(DeliveryTest, TheFirstKindCollectsAndSticksItsLevelOnePackAtATime) {
    Configure({{EventName::DeliveryMapEventV2, [](Json& entry) { entry.Set("enable", false); }},
               {EventName::DeliveryMapEvent, [](Json& entry) { entry.Set("enable", true); }}});
    Begin(3);
    ASSERT_EQ(Delivery().EventName(), EventName::DeliveryMapEvent);
    const auto firstChapter = [] { return Delivery().Level()->EventChapterController().CurrentChapter() > 0; };
    drive::PlayUntil(Driver, [&](const drive::View&) { return firstChapter(); });
    EXPECT_EQ(Button().State(), StateDeliveryButton::StartCollectingKey);
    EXPECT_FALSE(Save().DeliveryEventProperties.IsCollectingStickers);
}

} // namespace
