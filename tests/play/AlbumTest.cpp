/*
 * Plays the sticker album through the running game: a test launches it with a prepared save,
 * presses buttons by name as a player would, and compares the screen with the save. Start
 * relaunches with an edited save, and StartReady builds on it to have a pack waiting. Configure
 * changes the settings for the next launch, so it has to come before either of them. What a test
 * has done stays in the save across its relaunches, so many checks compare with a count taken just
 * before the step.
 */
#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/Staging.h"
#include "engine/base/Global.h"
#include "engine/content/ContentLibrary.h"
#include "engine/ui/Slider.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/collections/CollectionController.h"
#include "game/collections/album/CollectionAlbumBook.h"
#include "game/collections/catalog/CatalogParts.h"
#include "game/collections/catalog/CatalogView.h"
#include "game/collections/packscene/PackSceneView.h"
#include "game/common/hud/TopHeaderPanel.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/tabs/BottomNavBar.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/completion/StickerBookCompletedPanel.h"
#include "game/stickerbook/sticking/StickyLabelController.h"
#include "support/TempFolder.h"

namespace {

using namespace game;

// The pause after each tap, long enough for one reveal to play before the next tap comes.
constexpr double RevealSeconds = 1.5;
// The stage that the tutorial reaches with its last press, the album's Close. A save that starts
// here gets no tutorial.
constexpr int TutorialDone = 6;

// The fixture owns the driver and the files it reads. Its static accessors look their object up at
// each call instead of keeping it, so they stay right after a relaunch; a reference taken from
// them should not be carried over one.
class Album : public testing::Test {
protected:
    // The body runs before the members are destroyed, so Player can still be asked. This makes an
    // error counted by the driver fail a test whose own checks all passed.
    ~Album() override { EXPECT_EQ(Player.Errors(), 0); }

    static CoreContainer& Core() { return drive::Core(); }
    static CollectionController& Controller() { return *Core().GameManager->CollectionController; }
    static CollectionsProperties& Saved() { return Core().Save().CollectionsProperties; }
    // Dereferences the result of the lookup, so the save must hold a "Default" collection by then.
    // StartReady creates one.
    static CollectionProperty& Collection() { return *Saved().TryGetCollection("Default"); }
    static PackSceneView& Scene() { return *Core().GameManager->PackSceneView; }
    static CatalogView& Catalog() { return *Core().GameManager->UIHolder->PopupManager->CatalogView; }
    // Count is what the player owns, Shown what the counter displays. The two differ while a
    // reward is still on its way to the counter, as with the stars of duplicates.
    static int Count(ItemResourceType type) { return (*Core().GameManager->ItemResourceManager)[type].ActualCount(); }
    static int Shown(ItemResourceType type) { return (*Core().GameManager->ItemResourceManager)[type].VisualCount(); }
    static const CollectionSetData& FirstSet() { return Controller().GetCurrentCollectionData()->Sets.front(); }

    /// Four levels done, so that the album is there; `edit` may change the save further.
    void Start(const std::function<void(CoreProperties&)>& edit = {}, int completed = 4) {
        drive::RelaunchWithLevelsCompleted(Player, completed, edit);
        Player.Wait(1);
    }

    /// The album with its tutorial behind it and a pack waiting.
    void StartReady(const std::function<void(CoreProperties&)>& edit = {}) {
        // The caller's edit runs last, so it can undo what is set here. Many tests put
        // MergesToNextPack back to 0 that way, to enter the album with no pack in between.
        Start([&](CoreProperties& save) {
            save.CollectionsProperties.CollectionTutorialStage = TutorialDone;
            save.CollectionsProperties.MergesToNextPack = 40;
            save.CollectionsProperties.GetOrCreate("Default", DateTime::UtcNow());
            if (edit)
                edit(save);
        });
    }

    // Waits up to 20 seconds for the button, then gives the game 0.3 seconds to react. The
    // assertion leaves this helper but not the test, so after a button that did not come the test
    // goes on, and the first failure in the log is the one to read.
    void Press(std::string_view name) {
        ASSERT_TRUE(Player.WaitUntil([&] { return Player.See().Button(name) != nullptr; }, 20))
            << name << " among " << Buttons();
        Player.Press(name);
        Player.Wait(0.3);
    }

    // Lists the open windows in brackets and then the button names, for failure messages:
    // "[StoreWindow] Open, Close, " for example.
    std::string Buttons() {
        const drive::View view = Player.See();
        std::string names = fmt::format("[{}] ", fmt::join(view.Windows, ","));
        for (const auto& button : view.Buttons)
            names += button.Name + ", ";
        return names;
    }

    /// Taps once the scene takes taps.
    void Tap(int times = 1) {
        for (int i = 0; i < times; ++i) {
            // A scene that has gone also ends the wait, so a tap too many costs no 5 seconds. The
            // result is not looked at: if the scene is still busy after 5 seconds, the tap is sent
            // anyway.
            Player.WaitUntil(
                [] {
                    const OpeningState state = Scene().State();
                    return state == OpeningState::IdleClosed || state == OpeningState::IdleOpen ||
                           state == OpeningState::Finishing || !Scene().Node().IsActiveSelf();
                },
                5);
            Player.Press("Tap");
            Player.Wait(RevealSeconds);
        }
    }

    /// Taps until the scene has gone.
    void TapThrough() {
        // The limit of 12 makes a scene that does not close fail the assertion below instead of
        // looping for ever. A pack takes one tap to open, three to reveal and one to finish.
        for (int i = 0; i < 12 && Scene().Node().IsActiveSelf(); ++i)
            Tap();
        ASSERT_FALSE(Scene().Node().IsActiveSelf());
    }

    /// Owns every sticker of the collection but those of the first set's first `missing`.
    static void OwnAllBut(CoreProperties& save, int missing) {
        // Sets count from 00 to 08 and stickers from 01 to 09, 81 in all. With `missing` at 9 the
        // whole first set is left out and 72 are owned; with 0 the album is full, so whatever a
        // pack gives is a duplicate.
        CollectionProperty& collection = save.CollectionsProperties.GetOrCreate("Default", DateTime::UtcNow());
        for (int set = 0; set < 9; ++set)
            for (int sticker = 1; sticker <= 9; ++sticker)
                if (set > 0 || sticker > missing)
                    collection.AddSticker(fmt::format("Default.Set_{:02}.{:02}", set, sticker));
    }

    /// The first set whole, so that all its rewards are earned; unstuck, its stickers fly to their page as it opens.
    static void OwnTheFirstSet(CoreProperties& save, bool stuck) {
        CollectionProperty& collection = save.CollectionsProperties.GetOrCreate("Default", DateTime::UtcNow());
        for (int sticker = 1; sticker <= 9; ++sticker) {
            collection.AddSticker(fmt::format("Default.Set_00.{:02}", sticker));
            if (stuck)
                collection.StickSticker(fmt::format("Default.Set_00.{:02}", sticker));
        }
        // With no pack waiting, the album's button leads straight to the sets. As an edit given to
        // StartReady this runs after the 40 is set, and so wins.
        save.CollectionsProperties.MergesToNextPack = 0;
    }

    /// From the next launch on, the packaged album settings, switched on, with these members changed.
    void Configure(std::initializer_list<std::pair<const char*, Json>> changes) {
        // The game has to be up first, because the packaged settings are read through its
        // ContentLibrary.
        Player.Ready();
        // Each call begins again from the packaged file, so changes made by an earlier Configure
        // do not add up with these. A test may break one member, then another, and have the first
        // one whole again.
        Json setup = Json::Parse(*Service<ContentLibrary>().ReadText("config/default.json"))["collectionsSetup"];
        setup.Set("enableCollections", true);
        // Applied last, so a change may replace any member, even the switch set just above.
        for (const auto& [member, value] : changes)
            setup.Set(member, value);
        Player.Options().Host.Remote = Files.Write(
            "remote.json", R"({"game_settings": {"collections": {"collectionsSetup": )" + setup.Dump() + "}}}");
    }

    // Declared before Player so that it is destroyed after it: the settings file that Configure
    // writes stays on disk for as long as the driver lives.
    support::TempFolder Files;
    drive::Driver Player{{.Host = {.Remote = "everything-on"}}};
};

TEST_F(Album, ItAppearsAtTheFourthLevelAndTheTutorialLeadsFromTheFirstPackToTheFirstClaim) {
    // One level short: neither the button nor the controller may be there yet.
    Start({}, 3);
    EXPECT_EQ(Player.See().Button("Sticker Album"), nullptr);
    EXPECT_FALSE(Controller().Active());

    Start();
    EXPECT_TRUE(Player.See().Shows("CLAIM"));
    EXPECT_EQ(Saved().CollectionTutorialStage, 1);
    Press("Sticker Album");
    // The first tap opens the pack and the next three reveal its stickers. The tutorial's pack is
    // a fixed one, so its content can be checked by id and order.
    Tap();
    Tap(3);
    EXPECT_THAT(Collection().OwnedStickersIds,
                testing::ElementsAre("Default.Set_00.01", "Default.Set_00.02", "Default.Set_00.03"));
    TapThrough();
    EXPECT_EQ(Saved().MergesToNextPack, 0);
    EXPECT_EQ(Collection().PackCollectionCount, 1);

    ASSERT_TRUE(Player.WaitUntil([&] { return Player.See().HasWindow("CollectionTutorialPopup"); }, 5));
    Press("Close");
    EXPECT_EQ(Saved().CollectionTutorialStage, 2);
    Press("Set");
    EXPECT_EQ(Saved().CollectionTutorialStage, 3);
    // Taken before the claim, since the first chest's 10 gems must arrive only with the press. The
    // wait lets the three stickers fly to their page and stick, which brings the bar to that
    // chest.
    const int gems = Count(ItemResourceType::Hard);
    Player.Wait(5);
    EXPECT_EQ(Collection().StickedStickersIds.size(), 3u);
    Press("Claim");
    EXPECT_EQ(Count(ItemResourceType::Hard), gems + 10);
    EXPECT_EQ(Saved().CollectionTutorialStage, 4);
    Press("Back");
    EXPECT_EQ(Saved().CollectionTutorialStage, 5);
    Press("Close");
    EXPECT_EQ(Saved().CollectionTutorialStage, TutorialDone);
    EXPECT_FALSE(Catalog().Node().IsActiveSelf());

    // Completed stickers on the board fill the counter again.
    drive::PlayUntil(Player, [](const drive::View&) { return Saved().MergesToNextPack > 0; });
    EXPECT_TRUE(Player.See().Shows("1/40"));
}

TEST_F(Album, TheTutorialResumesAfterARelaunchAtEveryStage) {
    struct Case {
        int Stage;
        bool FirstRewardClaimed;
        std::vector<const char*> Presses;
    };
    // A save's stage, whether the first chest was already claimed, and the presses that must then
    // finish the tutorial. Stage 3 comes twice: unclaimed, the player still has to go into the
    // set; claimed, closing the album is enough.
    const Case cases[] = {
        {2, false, {"Set", "Claim", "Back", "Close"}},
        {3, false, {"Set", "Claim", "Back", "Close"}},
        {3, true, {"Close"}},
        {4, true, {"Close"}},
        {5, true, {"Close"}},
    };
    for (const Case& example : cases) {
        Start([&](CoreProperties& save) {
            save.CollectionsProperties.CollectionTutorialStage = example.Stage;
            // The collection is emptied first, so stickers stuck or rewards claimed in the
            // previous case do not leak into this one. Exactly three stickers are then owned, none
            // of them stuck.
            save.CollectionsProperties.Collections.clear();
            CollectionProperty& collection = save.CollectionsProperties.GetOrCreate("Default", DateTime::UtcNow());
            for (const char* id : {"Default.Set_00.01", "Default.Set_00.02", "Default.Set_00.03"})
                collection.AddSticker(id);
            if (example.FirstRewardClaimed)
                collection.SetRewardClaimed("Default.Set_00", 0);
        });
        Press("Sticker Album");
        for (const char* name : example.Presses) {
            // The stickers are owned but not stuck, so they fly to the page first, and the claim
            // comes once they have landed.
            if (std::string_view(name) == "Claim")
                Player.Wait(5);
            Press(name);
        }
        EXPECT_EQ(Saved().CollectionTutorialStage, TutorialDone) << example.Stage;
    }
}

TEST_F(Album, TheTutorialMovesOnFromTheFirstSetOnlyByItsClaim) {
    Start([](CoreProperties& save) {
        save.CollectionsProperties.CollectionTutorialStage = 3;
        // An empty collection gives the first set no progress and so no claim, while the tutorial
        // stands at the stage that waits for one.
        save.CollectionsProperties.Collections.clear();
        save.CollectionsProperties.GetOrCreate("Default", DateTime::UtcNow());
    });
    Press("Sticker Album");
    Press("Set");
    Player.Wait(5);
    EXPECT_EQ(Player.See().Button("Claim"), nullptr);
    Press("Back");
    EXPECT_EQ(Saved().CollectionTutorialStage, 3) << "Nothing was there to claim";
}

TEST_F(Album, APackRevealsOneStickerATapAndNewOnesFlyToTheirPageOnce) {
    // The first set is left out whole, so the pack can bring stickers that are new, and the new
    // ones belong on that set's page.
    StartReady([](CoreProperties& save) { OwnAllBut(save, 9); });
    const size_t owned = Collection().OwnedStickersIds.size();
    Press("Sticker Album");
    EXPECT_EQ(Scene().State(), OpeningState::Showing);
    // This tap opens the pack without revealing a sticker. The stickers are already in the save,
    // before any of them has been seen.
    Tap();
    EXPECT_EQ(Scene().State(), OpeningState::IdleOpen);
    const size_t added = Collection().OwnedStickersIds.size() - owned;
    EXPECT_GE(added, 1u);
    for (int reveal = 0; reveal < 3; ++reveal) {
        EXPECT_NE(Scene().State(), OpeningState::Finished);
        Tap();
    }
    EXPECT_EQ(Scene().State(), OpeningState::Finishing);
    TapThrough();

    ASSERT_TRUE(Player.WaitUntil([&] { return Catalog().Node().IsActiveSelf(); }, 3));
    Press("Set");
    Player.Wait(0.5);
    EXPECT_GT(Core().GameManager->CollectionAlbumBook->GetCurrentView()->Flying(), 0);
    // Counts the labels that are active in the scene. Those under the parent that are switched off
    // are left out, so the count returns to 0 when the peeling is over.
    const auto peeling = [] {
        return std::ranges::count_if(
            Core().GameManager->CollectionAlbumBook->_labelsParent->FindAllInChildren<StickyLabelController>(),
            [](const auto& label) { return label->Node().IsActiveInHierarchy(); });
    };
    EXPECT_TRUE(Player.WaitUntil([&] { return peeling() > 0; }, 3)) << "Each lands as a label that peels on";
    Player.Wait(5);
    EXPECT_EQ(peeling(), 0);
    // Progress by stuck stickers has caught up with progress by owned ones: nothing is left on its
    // way.
    EXPECT_EQ(Controller().GetProgressForSetOnlySticked(FirstSet()), Controller().GetProgressForSet(FirstSet()));
    // How many stickers are new depends on the pack, so the first chest may or may not be reached.
    // Either way the set is left here, to be opened a second time below.
    Press(Player.See().Button("Claim") ? "Claim" : "Back");
    if (Player.See().Button("Back"))
        Press("Back");
    Press("Set");
    Player.Wait(0.5);
    EXPECT_EQ(Core().GameManager->CollectionAlbumBook->GetCurrentView()->Flying(), 0) << "Each flies once";
}

TEST_F(Album, DuplicatesPayStarsThatBuyAGoldPackAndTheGrandPrizePaysOnce) {
    // The album is full, so all three stickers of the pack are duplicates and pay stars.
    StartReady([](CoreProperties& save) { OwnAllBut(save, 0); });
    const int stars = Count(ItemResourceType::CollectionStars);
    Press("Sticker Album");
    // The stars are counted as soon as the pack opens, while the display waits for the reveals.
    const int gained = Count(ItemResourceType::CollectionStars) - stars;
    EXPECT_GE(gained, 3) << "Three duplicates of one star or more";
    EXPECT_EQ(Shown(ItemResourceType::CollectionStars), stars) << "Stars are seen only as they land";
    TapThrough();
    Player.Wait(1);
    EXPECT_EQ(Shown(ItemResourceType::CollectionStars), stars + gained);

    // The full album: the grand prize pays once.
    const int gems = Count(ItemResourceType::Hard);
    const int energy = Count(ItemResourceType::Energy);
    ASSERT_TRUE(Player.WaitUntil([&] { return Catalog().Node().IsActiveSelf(); }, 3));
    Press("Claim Grand Prize");
    Player.Wait(3);
    EXPECT_EQ(Count(ItemResourceType::Hard), gems + 300);
    EXPECT_EQ(Count(ItemResourceType::Energy), std::max(energy + 300, energy));
    EXPECT_EQ(Player.See().Button("Claim Grand Prize"), nullptr);

    // 25 stars buy a gold pack; fewer buy nothing.
    (*Core().GameManager->ItemResourceManager)[ItemResourceType::CollectionStars].AddTotalAmount(
        25 - Count(ItemResourceType::CollectionStars), {});
    const int gold = Saved().GoldPackOppenedCount;
    // The gold pack pays stars for its own duplicates at once, so the count does not simply drop
    // to 0. The growth of this total tells how many: if they pay 6, the 25 are spent and 6 remain.
    const int duplicateStars = Collection().DuplicateStars;
    Press("Recycle");
    Press("Recycle Stars");
    EXPECT_EQ(Count(ItemResourceType::CollectionStars), Collection().DuplicateStars - duplicateStars)
        << "The 25 are spent; only the gold pack's duplicates are left";
    EXPECT_EQ(Shown(ItemResourceType::CollectionStars), 0) << "Its duplicates are seen as they burst";
    EXPECT_EQ(Saved().GoldPackOppenedCount, gold + 1);
    EXPECT_TRUE(Scene().Node().IsActiveSelf());
    TapThrough();

    // After a relaunch the prize must still count as claimed, which shows that the claim went into
    // the save.
    Start([](CoreProperties& save) { save.CollectionsProperties.CollectionTutorialStage = TutorialDone; });
    Press("Sticker Album");
    EXPECT_EQ(Player.See().Button("Claim Grand Prize"), nullptr);
}

// The scene hides the board's look, but the pile below it, still moving, must stay within its walls and on its floor.
TEST_F(Album, APackOpenedOverTheBoardLeavesThePileWhereItLies) {
    StartReady();
    // Kept as a copy of its own, because `card` is an iterator into it and the view it came from
    // is gone after this line.
    const auto buttons = Player.See().Buttons;
    const auto card = std::ranges::find_if(buttons, [](const auto& each) { return each.Name.starts_with("Card "); });
    ASSERT_NE(card, buttons.end());
    for (int tap = 0; tap < 8; ++tap) {
        Player.Tap(card->Centre);
        Player.Wait(0.2);
    }
    const FieldObjectHolder& board = *Core().GameManager->ItemManager->FieldObjectHolder;
    const int pile = board.CountFieldObjects();
    // With an empty board the comparison at the end would hold without proving anything.
    ASSERT_GT(pile, 0);

    Press("Sticker Album");
    Player.Wait(5);
    TapThrough();
    // A save point sweeps away whatever has fallen out of the board.
    Player.Away(1);
    EXPECT_EQ(board.CountFieldObjects(), pile);
}

TEST_F(Album, QuittingAtAnyMomentOfAnOpeningNeitherLosesThePackNorGivesItTwice) {
    // From 0 taps, which quits with the pack still closed, through the opening tap and the three
    // reveals to the fifth tap, which ends the scene.
    for (int taps = 0; taps <= 5; ++taps) {
        StartReady();
        // Packs of earlier rounds stay in the save, so the check below is against this count and
        // not against 1.
        const int packs = Saved().DefaultPackOppenedCount + Saved().GoldPackOppenedCount;
        Press("Sticker Album");
        Tap(taps);
        const size_t owned = Collection().OwnedStickersIds.size();
        const int points = Collection().PackCollectionCount;
        // A plain relaunch, since Start would edit the save that is under test. The pack, its
        // stickers and its point were saved as it opened, so all three must come back unchanged,
        // and the counter must stay used up.
        Player.Relaunch();
        Player.Ready();
        EXPECT_EQ(Saved().DefaultPackOppenedCount + Saved().GoldPackOppenedCount, packs + 1) << taps;
        EXPECT_EQ(Collection().OwnedStickersIds.size(), owned)
            << taps << fmt::format(" {}", fmt::join(Collection().OwnedStickersIds, ","));
        EXPECT_EQ(Collection().PackCollectionCount, points) << taps;
        EXPECT_EQ(Saved().MergesToNextPack, 0) << taps;
        EXPECT_FALSE(Scene().Node().IsActiveSelf());
    }
}

TEST_F(Album, LeavingTheSetViewIsAlwaysWhole) {
    // With no pack waiting, the first press shows the album itself.
    StartReady([](CoreProperties& save) { save.CollectionsProperties.MergesToNextPack = 0; });
    Press("Sticker Album");
    Press("Set");
    // Back during the transition waits for it.
    Player.Press("Back");
    Player.Wait(0.05);
    EXPECT_NE(Catalog().CurrentSet(), nullptr);
    Player.Wait(1);
    Press("Back");
    EXPECT_EQ(Catalog().CurrentSet(), nullptr);
    EXPECT_FALSE(Core().GameManager->CollectionAlbumBook->Node().IsActiveSelf());

    // Closing the album with a set open leaves the set first and gives the HUD back.
    Press("Set");
    Player.Wait(1);
    Press("Close");
    EXPECT_EQ(Catalog().CurrentSet(), nullptr);
    EXPECT_FALSE(Catalog().IsSetViewAnimating());
    EXPECT_FALSE(Core().GameManager->CollectionAlbumBook->Node().IsActiveSelf());
    EXPECT_TRUE(Core().GameManager->UIHolder->TopHeaderPanel->Node().IsActiveSelf());
    EXPECT_TRUE(Player.See().Button("Sticker Album"));
}

// A chest stands where its reward falls along the bar of stuck stickers, the set's last one at the bar's end: none
// hangs out of the header.
TEST_F(Album, TheSetsChestsLieAlongItsBar) {
    StartReady([](CoreProperties& save) { save.CollectionsProperties.MergesToNextPack = 0; });
    Press("Sticker Album");
    Press("Set");
    Player.Wait(1);
    const CatalogTopPanel* header = Catalog().Node().FindInChildren<CatalogTopPanel>();
    ASSERT_TRUE(header);
    // Turns the bar's rectangle into the driver's own kind of box, so that it can be compared with
    // the chests, which are seen as buttons.
    const drive::Box bar = drive::Box::OfScreenRect(RectOf(header->_progress->Node()).ScreenRect());
    const drive::View view = Player.See();
    std::vector<float> rights;
    for (const drive::SeenButton& chest : view.Buttons)
        if (chest.Name == "SetPanelRewardView")
            rights.push_back(chest.Centre.x + chest.Size.x / 2);
    ASSERT_EQ(rights.size(), 3u) << "the first set has three chests";
    const float barLeft = bar.Centre.x - bar.Size.x / 2;
    const float barRight = bar.Centre.x + bar.Size.x / 2;
    for (const float right : rights)
        EXPECT_GT(right, barLeft);
    // The furthest chest may be off by one pixel at most, in either direction.
    EXPECT_NEAR(std::ranges::max(rights), barRight, 1);
}

// A chest's hint lies next to the chest that was tapped, its tail on the chest, and keeps inside the screen.
TEST_F(Album, EachChestsHintLiesBesideItWithItsTailOnIt) {
    for (const bool tall : {false, true}) {
        // Set before StartReady, whose relaunch applies it. Both screens are 1080 wide; they
        // differ in height and in the notch, which move the header and so the chests.
        Player.Options().Host.Size = {1080, tall ? 2400 : 1920};
        Player.Options().Host.Notch = tall;
        StartReady([](CoreProperties& save) { save.CollectionsProperties.MergesToNextPack = 0; });
        Press("Sticker Album");
        Press("Set");
        Player.Wait(1);
        // Looked up in each round, as the relaunch makes a new panel. One panel serves all three
        // chests and moves to the one tapped.
        const HintPanel& hint = *Catalog().Node().FindInChildren<CatalogTopPanel>()->_hintPanel;
        std::vector<drive::Box> chests;
        for (const drive::SeenButton& chest : Player.See().Buttons)
            if (chest.Name == "SetPanelRewardView")
                chests.push_back(chest);
        ASSERT_EQ(chests.size(), 3u);
        for (const drive::Box& chest : chests) {
            Player.Tap(chest.Centre);
            Player.Wait(0.3);
            ASSERT_TRUE(hint.Node().IsActiveInHierarchy());
            const drive::Box bubble = drive::Box::OfScreenRect(RectOf(hint).ScreenRect());
            const drive::Box tail = drive::Box::OfScreenRect(RectOf(*hint.Node().FindChild("Tail")).ScreenRect());
            // Screen y grows downwards, so the top edge is the centre minus half the height, and
            // "greater" means lower on the screen.
            const float bubbleTop = bubble.Centre.y - bubble.Size.y / 2;
            const float tailTop = tail.Centre.y - tail.Size.y / 2;
            SCOPED_TRACE(fmt::format("{} screen, chest at {}", tall ? "tall" : "short", chest.Centre.x));
            EXPECT_NEAR(tail.Centre.x, chest.Centre.x, 1);
            // The tail's top must lie below the chest's centre, by less than one chest height. For
            // a chest centred at 400 and 80 high that is between 400 and 480, so the tail overlaps
            // the chest or ends close under it.
            EXPECT_GT(tailTop, chest.Centre.y) << "The tail reaches up to the chest from below it";
            EXPECT_LT(tailTop, chest.Centre.y + chest.Size.y);
            EXPECT_LT(tailTop, bubbleTop);
            EXPECT_GT(tail.Centre.y + tail.Size.y / 2, bubbleTop) << "The tail joins its bubble";
            EXPECT_GE(bubble.Centre.x - bubble.Size.x / 2, 0);
            EXPECT_LE(bubble.Centre.x + bubble.Size.x / 2, 1080);
        }
    }
}

// The claim shows, and pays, every reward that the set has earned as one sum per resource.
TEST_F(Album, AClaimGivesTheSetsEarnedRewardsTogether) {
    StartReady([](CoreProperties& save) { OwnTheFirstSet(save, true); });
    Press("Sticker Album");
    Press("Set");
    Player.Wait(3);
    // Compares whole texts, so a longer text that merely contains "100" does not count as the sum.
    const auto showsAlone = [&](std::string_view text) {
        return std::ranges::any_of(Player.See().Texts, [&](const drive::SeenText& seen) { return seen.Text == text; });
    };
    EXPECT_TRUE(showsAlone("100") && showsAlone("50")) << "Hard 10 + 20 + 70 and Energy 10 + 10 + 30";
    const int gems = Count(ItemResourceType::Hard);
    Press("Claim");
    EXPECT_EQ(Count(ItemResourceType::Hard), gems + 100);
    // All three chests are marked as collected by the one press, not just the first.
    EXPECT_THAT(Collection().GetOrCreateSetReward("Default.Set_00").CollectedRewards, testing::ElementsAre(0, 1, 2));
    EXPECT_FALSE(showsAlone("100"));
    // Leaving and coming back builds the set view again, which would offer the claim once more if
    // it had not been recorded.
    Press("Back");
    Press("Set");
    Player.Wait(3);
    EXPECT_EQ(Player.See().Button("Claim"), nullptr) << "Each reward pays once";
}

// What the claim pays stands over its button, the tail on it, so it comes in with the button as the bar reaches the
// first chest, and never points at the empty place below, as while new stickers fly to the page.
TEST_F(Album, TheClaimsSumShowsOnlyWithItsButton) {
    // The stickers are owned but not stuck, so they still have to fly when the set opens. That is
    // the time during which the sum must stay hidden.
    StartReady([](CoreProperties& save) { OwnTheFirstSet(save, false); });
    Press("Sticker Album");
    Press("Set");
    bool shown = false;
    // Looks about every 0.1 seconds for 6 seconds. The sum and the button are read from the same
    // view, so no frame can pass between the two.
    for (double waited = 0; waited < 6; waited += 0.1) {
        const drive::View view = Player.See();
        if (view.Shows("100")) {
            shown = true;
            EXPECT_NE(view.Button("Claim"), nullptr) << "The sum shows alone " << waited << " s after the set opened";
        }
        Player.Wait(0.1);
    }
    // Without this, a sum that did not appear at all would pass the loop above.
    EXPECT_TRUE(shown);
}

TEST_F(Album, TheMenusTabLeadsIntoTheAlbumAndItsBarComesBackAfterASet) {
    StartReady();
    Press("Home");
    // Copied out of the view, which is gone after this line. Its centre is what the bar's return
    // is measured against at the end.
    const drive::SeenButton levels = *Player.See().Button("Levels");
    Press("Album");
    EXPECT_TRUE(Scene().Node().IsActiveSelf()) << "The tab opens the waiting pack, as the album's button does";
    TapThrough();
    ASSERT_TRUE(Player.WaitUntil([&] { return Catalog().Node().IsActiveSelf(); }, 3));

    // A set view hides the bar; leaving it, by Back or by closing the album, brings the bar back where it was.
    for (const char* leave : {"Back", "Close"}) {
        Press("Set");
        Player.Wait(5);
        EXPECT_TRUE(Core().GameManager->UIHolder->MenuPanel->NavBar->Blocked());
        // The claim is there on the first visit if the pack brought enough stickers, and gone once
        // it has been taken, so it is pressed only when seen.
        if (Player.See().Button("Claim"))
            Press("Claim");
        Press(leave);
    }
    Player.Wait(1);
    // The view is kept in a variable because `back` points into it.
    const drive::View view = Player.See();
    const drive::SeenButton* back = view.Button("Levels");
    ASSERT_NE(back, nullptr) << Buttons();
    EXPECT_EQ(back->Centre, levels.Centre);
    EXPECT_TRUE(Player.See().Button("Open Album"));
    Press("Levels");
    Press("Play");
    EXPECT_TRUE(Player.WaitUntil([&] { return Player.See().Screen == "MergeGame"; }, 5));
}

TEST_F(Album, WithoutTheButtonsPacksTheMenusTabOpensNoPack) {
    Configure({{"enableMergePack", false}});
    // The counter still stands at 40, so it is the switched-off setting that keeps the pack from
    // opening, not a lack of merges.
    StartReady();
    Press("Home");
    Press("Album");
    EXPECT_TRUE(Player.WaitUntil([&] { return Catalog().Node().IsActiveSelf(); }, 3));
    EXPECT_FALSE(Scene().Node().IsActiveSelf());
    EXPECT_EQ(Saved().DefaultPackOppenedCount + Saved().GoldPackOppenedCount, 0);
}

TEST_F(Album, TheBotGoesIntoTheAlbumByTheMenuAndComesBackToTheBoard) {
    StartReady();
    Press("Home");
    const int packs = Saved().DefaultPackOppenedCount;
    // Both halves matter: the pack must have been opened, and the bot must be on the board again
    // with no window left open.
    drive::PlayUntil(Player, [&](const drive::View& view) {
        return Saved().DefaultPackOppenedCount > packs && view.Screen == "MergeGame" && view.Windows.empty();
    });
    // Equal numbers mean that the bot has also visited the pages, since a sticker is stuck only
    // after its set has been opened.
    EXPECT_EQ(Collection().StickedStickersIds.size(), Collection().OwnedStickersIds.size());
}

TEST_F(Album, AHeldGoldPackOpensFromTheShopWhichStepsAsideMeanwhile) {
    // With the counter at 0, the gold pack added below is the one pack that can be opened.
    StartReady([](CoreProperties& save) { save.CollectionsProperties.MergesToNextPack = 0; });
    (*Core().GameManager->ItemResourceManager)[ItemResourceType::AlbumGoldPack].AddTotalAmount(1, {});
    const int gold = Saved().GoldPackOppenedCount;
    Press("Shop");
    // Well into the view, whatever cards come before it.
    const auto inView = [&] {
        const drive::View view = Player.See();
        const drive::SeenButton* open = view.Button("Open");
        return open && open->Centre.y < 1600;
    };
    // Each drag moves the list up by 800 pixels. Ten are the limit; if the card has still not
    // come, the presses below fail and say what was on the screen.
    for (int i = 0; i < 10 && !inView(); ++i)
        Player.Drag({540, 1500}, {540, 700});
    // A flung list takes a tap to stop it.
    Player.Wait(2);
    Press("Open");
    EXPECT_EQ(Saved().GoldPackOppenedCount, gold + 1);
    EXPECT_EQ(Count(ItemResourceType::AlbumGoldPack), 0);
    EXPECT_TRUE(Scene().Node().IsActiveSelf());
    // The shop has to be out of the way while the scene runs, and back once it has gone.
    EXPECT_FALSE(Player.See().HasWindow("StoreWindow"));
    TapThrough();
    EXPECT_EQ(Player.See().Button("Free Pack"), nullptr);
    EXPECT_TRUE(Player.See().HasWindow("StoreWindow"));
    EXPECT_FALSE(Player.See().Button("Open")) << "No pack is left to open";
}

TEST_F(Album, AFreePackComesOnlyWhileTheSceneWaitsForIt) {
    StartReady();
    const int packs = Saved().DefaultPackOppenedCount;
    Press("Sticker Album");
    // One tap to open and three to reveal. The offer of a free pack comes after the last sticker.
    Tap(4);
    Press("Free Pack");
    // A tap that comes through while the video plays changes nothing.
    Scene().OnClick();
    EXPECT_EQ(Scene().State(), OpeningState::Finishing);
    // Two more than before: the pack that was waiting and the free one. The 40 seconds leave room
    // for the video.
    ASSERT_TRUE(Player.WaitUntil([&] { return Saved().DefaultPackOppenedCount == packs + 2; }, 40));
    EXPECT_TRUE(Scene().Node().IsActiveSelf());
    Tap(4);
    EXPECT_EQ(Player.See().Button("Free Pack"), nullptr) << "One free pack a showing";
    TapThrough();

    // Once the final sweep has begun, the offer is gone.
    StartReady();
    Press("Sticker Album");
    Tap(4);
    ASSERT_TRUE(Player.WaitUntil([&] { return Player.See().Button("Free Pack") != nullptr; }, 3)) << Buttons();
    // A plain tap turns the offer down and starts the final sweep. The offer must be gone 0.1
    // seconds later, and the scene itself within about another second.
    Player.Press("Tap");
    Player.Wait(0.1);
    EXPECT_EQ(Player.See().Button("Free Pack"), nullptr);
    Player.Wait(1);
    EXPECT_FALSE(Scene().Node().IsActiveSelf());
}

TEST_F(Album, TheFreePackFollowsOnlyTheLastHeldGoldPack) {
    StartReady([](CoreProperties& save) { save.CollectionsProperties.MergesToNextPack = 0; });
    (*Core().GameManager->ItemResourceManager)[ItemResourceType::AlbumGoldPack].AddTotalAmount(2, {});
    // Two gold packs are held. The first round opens one and leaves one, so there is no offer and
    // no album after it; the second opens the last and must bring both.
    for (const bool last : {false, true}) {
        const int gold = Saved().GoldPackOppenedCount;
        Press("Sticker Album");
        EXPECT_EQ(Saved().GoldPackOppenedCount, gold + 1);
        // Stops at the state in which the offer may appear, since a further tap would start the
        // sweep and take the offer away.
        for (int i = 0; i < 8 && Scene().State() != OpeningState::Finishing; ++i)
            Tap();
        // In the first round this waits out its full 3 seconds, so an offer that came late would
        // be caught too.
        const bool offered = Player.WaitUntil([&] { return Player.See().Button("Free Pack") != nullptr; }, 3);
        EXPECT_EQ(offered, last) << "gold packs left: " << Count(ItemResourceType::AlbumGoldPack);
        TapThrough();
        EXPECT_EQ(Player.See().HasWindow("CatalogView"), last) << "The album follows the last pack";
        if (last)
            Player.Press("Close");
    }
}

TEST_F(Album, BrokenSettingsSwitchTheAlbumOffOrCostNothing) {
    // The active collection is one other than the "Default" that the album uses, so the album must
    // stay off instead of failing.
    Configure({{"collections", Json::Parse(R"([{"id": "Elsewhere", "active": true}])")}});
    Start();
    EXPECT_FALSE(Controller().Active());
    EXPECT_EQ(Player.See().Button("Sticker Album"), nullptr);

    // A pack that cannot be rolled leaves the counter, the points and the stars as they were.
    Configure({{"packs", Json::Parse(R"([{"id": "Default", "slots": []}, {"id": "Gold", "slots": []}])")},
               {"enableStars", true}});
    StartReady([](CoreProperties& save) {
        // Three points are what the panel test below pays for a gold pack. They must not be spent
        // on one that gives nothing.
        save.CollectionsProperties.GetOrCreate("Default", DateTime::UtcNow()).PackCollectionCount = 3;
    });
    const size_t owned = Collection().OwnedStickersIds.size();
    Press("Sticker Album");
    EXPECT_EQ(Saved().MergesToNextPack, 40);
    EXPECT_EQ(Collection().PackCollectionCount, 3);
    EXPECT_EQ(Collection().OwnedStickersIds.size(), owned);
    EXPECT_FALSE(Scene().Node().IsActiveSelf());
    // Nor do recycled stars buy a pack that cannot be rolled.
    ASSERT_TRUE(Player.WaitUntil([&] { return Catalog().Node().IsActiveSelf(); }, 3));
    (*Core().GameManager->ItemResourceManager)[ItemResourceType::CollectionStars].AddTotalAmount(
        25 - Count(ItemResourceType::CollectionStars), {});
    Press("Recycle");
    Press("Recycle Stars");
    // The price is taken only if the pack can be rolled, so all 25 are still there.
    EXPECT_EQ(Count(ItemResourceType::CollectionStars), 25);
    EXPECT_FALSE(Scene().Node().IsActiveSelf());

    // A collection without set setups, set rewards or a grand prize has sets that give nothing, and the album still
    // opens them.
    Configure({{"collections", Json::Parse(R"([{"id": "Default", "active": true, "endless": true}])")}});
    // One owned sticker gives the set something to show and stick, so the view has work to do
    // although it has no chests.
    StartReady([](CoreProperties& save) {
        save.CollectionsProperties.MergesToNextPack = 0;
        save.CollectionsProperties.GetOrCreate("Default", DateTime::UtcNow()).AddSticker("Default.Set_00.01");
    });
    Press("Sticker Album");
    ASSERT_TRUE(Player.WaitUntil([&] { return Catalog().Node().IsActiveSelf(); }, 3));
    Press("Set");
    Player.Wait(3);
    EXPECT_EQ(Player.See().Button("Claim"), nullptr);
    EXPECT_EQ(Player.See().Button("SetPanelRewardView"), nullptr);
    Press("Back");
    EXPECT_EQ(Catalog().CurrentSet(), nullptr);

    // Without ordered drops there is no tutorial pack: the first pack is a regular one.
    Configure({{"enableOrderedCollections", false}});
    // Wipes the album's whole state, so that the next pack is the first one ever. With ordered
    // drops this would be the tutorial's fixed three; here its content is drawn, and just one new
    // sticker can be relied on.
    Start([](CoreProperties& save) { save.CollectionsProperties = {}; });
    Press("Sticker Album");
    EXPECT_TRUE(Scene().Node().IsActiveSelf());
    EXPECT_GE(Collection().OwnedStickersIds.size(), 1u);
    EXPECT_EQ(Saved().DefaultPackOppenedCount, 1);
    TapThrough();
}

TEST_F(Album, WithVariantsFinishedPicturesEarnPacksOnTheCompletedPanel) {
    // The target of 100000 keeps the board's counter from readying a pack during these levels, so
    // each pack counted below comes from a finished picture.
    Configure({{"enableMergePack", false}, {"mergesToNewPack", 100000}});
    Start([](CoreProperties& save) {
        save.CollectionsProperties.CollectionTutorialStage = TutorialDone;
        save.CollectionsProperties.GetOrCreate("Default", DateTime::UtcNow());
    });
    EXPECT_TRUE(Controller().IsStickerBookRewardEnable());
    try {
        // The bot reports being stuck by an exception. It is caught to add the windows and buttons
        // of that moment to the message.
        drive::PlayLevels(Player, 3);
    } catch (const std::exception& failure) {
        FAIL() << failure.what() << " " << Buttons();
    }
    EXPECT_EQ(Saved().DefaultPackOppenedCount + Saved().GoldPackOppenedCount, 3);
    EXPECT_EQ(Saved().GoldPackOppenedCount, 0);
    EXPECT_EQ(Collection().PackCollectionCount, 3);
    // Each of the first three pictures gave a regular pack and one point. The fourth finds 3
    // points, so its pack is gold and the points return to 0.
    drive::PlayLevels(Player, 1);
    EXPECT_EQ(Saved().GoldPackOppenedCount, 1) << "Three points buy the fourth pack in gold";
    EXPECT_EQ(Collection().PackCollectionCount, 0);
}

TEST_F(Album, AZeroMergeTargetFillsNoSliderAndReadiesNoPack) {
    Configure({{"mergesToNewPack", 0}});
    // StartReady sets the counter to 40, far above the target of 0. The progress must still come
    // out as 0, as no share of nothing can be reckoned.
    StartReady();
    // Both are filled in by the call below.
    int current = 0, target = 0;
    EXPECT_EQ(Controller().GetMergePackProgress(current, target), 0) << "Left over from a larger target: " << current;
    EXPECT_EQ(target, 0);
}

// A finished picture's premium stickers, had for a video, end on the completed panel with no rewards: no pack either.
TEST_F(Album, PremiumStickersOfAFinishedPictureEarnNoPack) {
    Configure({{"enableMergePack", false}});
    Start([](CoreProperties& save) {
        save.CollectionsProperties.CollectionTutorialStage = TutorialDone;
        save.CollectionsProperties.GetOrCreate("Default", DateTime::UtcNow());
    });
    // Rewards for finished pictures must be on, or the absence of a pack would prove nothing.
    ASSERT_TRUE(Controller().IsStickerBookRewardEnable());
    const int packs = Saved().DefaultPackOppenedCount + Saved().GoldPackOppenedCount;
    Press("Home");
    Press("Level Adventure");
    Press("Video");
    ASSERT_TRUE(Player.WaitUntil([&] { return Player.See().Button("Claim") != nullptr; }, 10)) << Buttons();
    Press("Claim");
    ASSERT_TRUE(Player.WaitUntil([&] { return Player.See().Screen == "Sticking"; }, 5)) << Buttons();
    drive::PlayUntil(Player, [](const drive::View& view) { return view.HasWindow("StickerBookCompletedPanel"); });
    // Leaves time for a pack strip to begin, so that the checks below do not pass merely by coming
    // too early.
    Player.Wait(8);
    const auto book = Core().GameManager->GetActualStickerBook();
    ASSERT_TRUE(book);
    EXPECT_FALSE(book->Node().FindInChildren<StickerBookCompletedPanel>()->IsPlayingPackStrip());
    EXPECT_FALSE(Scene().Node().IsActiveSelf());
    EXPECT_EQ(Saved().DefaultPackOppenedCount + Saved().GoldPackOppenedCount, packs);
    EXPECT_EQ(Collection().PackCollectionCount, 0);
    Press("Continue");
    EXPECT_TRUE(Player.WaitUntil([&] { return Player.See().Screen == "MergeGame"; }, 5));
    // Checked again after the panel has been left, in case the pack were given on the way back to
    // the board.
    EXPECT_EQ(Saved().DefaultPackOppenedCount + Saved().GoldPackOppenedCount, packs);
}

TEST_F(Album, TheBotOpensItsPacksAndClaimsItsRewards) {
    // Starts without any edit, so the bot has to get through the tutorial itself, with its first
    // pack and first claim.
    Start();
    drive::PlayLevels(Player, 2);
    EXPECT_GE(Saved().DefaultPackOppenedCount, 1);
    EXPECT_EQ(Saved().CollectionTutorialStage, TutorialDone);
    // Reward 0 is the first chest of the first set, which the tutorial's three stickers reach.
    EXPECT_TRUE(Collection().GetOrCreateSetReward("Default.Set_00").CollectedRewards.Contains(0));
    EXPECT_EQ(Collection().StickedStickersIds.size(), Collection().OwnedStickersIds.size()) << fmt::format(
        "{} / {}", fmt::join(Collection().StickedStickersIds, ","), fmt::join(Collection().OwnedStickersIds, ","));
}

} // namespace
