/*
 * Checks which levels the catalogue offers, in which loop and which of them can be played, given a
 * saved game and a short configured list. Window is the way in: it preloads, builds a new
 * LevelsProvider from the save and configuration as they stand, and turns its levels into a string
 * such as "Ocean0* Wedding0", where the digit is the loop. Tests therefore change Save or Config
 * first and call Window afterwards. The last tests cover delivery levels, remote addresses and
 * download progress.
 */
#include "game/board/levels/LevelsPreloader.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/core/startup/PreloadScene.h"
#include "support/PlayerStateTest.h"

namespace game {
namespace {

using enum LevelId;

/// The packaged levels, under a short list of the test's own.
class CatalogueTest : public support::PlayerStateTest {
protected:
    // The disabled entry and the None entry must drop out, so the loops run over Ocean, Wedding
    // and Pirates. The window is five levels long, with up to two open for play.
    CatalogueTest() {
        Provide<ContentLibrary>(Library);
        Config.LevelsSetup = {.LevelsConfig = {{.LevelId = Ocean},
                                               {.LevelId = Wedding},
                                               {.LevelId = Home, .Disabled = true},
                                               {.LevelId = None},
                                               {.LevelId = Pirates}},
                              .LoadLevelsCount = 5,
                              .AvailableLevelsCount = 2};
    }

    void Complete(LevelCyclicId id) {
        Save.LevelProperties[id] = {.Id = id, .CompletedLevel = true, .CompletedPicture = true};
    }

    /// Starts a game scene's catalogue, and answers its window with a star on what can be played.
    std::string Window() {
        // The preloader is kept between calls, while the provider is made anew each time, as when
        // a game scene opens again.
        if (!Preloader)
            Preloader = MakeOwned<LevelsPreloader>(Config.LevelsSetup, Save, BundlesHandler::FromCatalogue());
        EXPECT_TRUE(Spawn(*Preloader, Preloader->Preload()).Succeeded());
        Levels = MakeOwned<LevelsProvider>();
        Levels->Init(*Preloader, Save, Config);
        std::string text;
        for (const Ref<LevelWrap>& wrap : Levels->GameLevels)
            text += fmt::format("{}{}{} ", wrap->Id.Id, wrap->Id.Loop, wrap->SceneParameters ? "*" : "");
        return text;
    }

    ContentLibrary Library;
    Owned<LevelsPreloader> Preloader;
    Owned<LevelsProvider> Levels;
};

// With nothing completed only one level is open, although two are allowed; the first completion
// opens the second.
TEST_F(CatalogueTest, TheWindowMovesOnThroughTheLoopsAndCountsAreMadeAfresh) {
    EXPECT_EQ(Window(), "Ocean0* Wedding0 Pirates0 Ocean1 Wedding1 ");
    EXPECT_TRUE(Levels->IsFirstGameOpen);
    EXPECT_EQ(Save.LevelProperties.size(), 1u);
    EXPECT_FALSE(Levels->GetSceneParameters({Wedding, 0}));

    Complete({Ocean, 0});
    EXPECT_EQ(Window(), "Wedding0* Pirates0* Ocean1 Wedding1 Pirates1 ");
    // A completed level leaves the window but can still be opened.
    EXPECT_TRUE(Levels->GetSceneParameters({Ocean, 0}));

    // The window now starts behind Ocean1, the furthest completed level of the list, and does not
    // go back for the unfinished Pirates0.
    Complete({Wedding, 0});
    Complete({Ocean, 1});
    Complete({BigCity2, 7});
    EXPECT_EQ(Window(), "Wedding1* Pirates1* Ocean2 Wedding2 Pirates2 ");
    // Ocean and Wedding are the two different levels completed. The count of all takes in both
    // loops of Ocean and also BigCity2, which is not in the list, and so comes to 4.
    EXPECT_EQ(Levels->CompletedUniqLevelsCount(), 2);
    EXPECT_EQ(Levels->CompletedAllLevelsCount(), 4);
    // Numbers count from 0 with three levels to a loop: 2 × 3 + 2 = 8.
    EXPECT_EQ(Levels->GetAbsoluteLevelNumber({Pirates, 2}), 8);
    EXPECT_EQ(Levels->CatalogueLevels[0]->Id.Loop, 0);
    EXPECT_EQ(Levels->CatalogueLevels[2]->Id.Loop, 1);
}

TEST_F(CatalogueTest, BegunLevelsStayAheadOfUntouchedOnes) {
    Save.LevelProperties[{Pirates, 0}] = {.Id = {Pirates, 0}, .IsLevelStarted = true, .CompletedStickers = {0}};
    // The begun level moves to the front, and the later loop keeps that order too, with Pirates1
    // before Ocean1.
    EXPECT_EQ(Window(), "Pirates0* Ocean0 Wedding0 Pirates1 Ocean1 ");
    EXPECT_FALSE(Levels->IsFirstGameOpen);
}

TEST_F(CatalogueTest, NoLevelAtAllOrAnAbsurdLoopStillEnds) {
    // In the highest loop an int can hold, only Pirates is left, so the window stops after one
    // level instead of counting on past the limit.
    for (const LevelId level : {Ocean, Wedding})
        Complete({level, std::numeric_limits<int>::max()});
    EXPECT_EQ(Window(), "Pirates2147483647* ");

    Config.LevelsSetup.LevelsConfig.clear();
    EXPECT_EQ(Window(), "");
    EXPECT_FALSE(Levels->CurrentLevel());
}

TEST_F(CatalogueTest, DeliveryLevelsTakeTheRunInWhichTheirTurnComes) {
    Config.LevelsSetup.SpecialConfig = {{.LevelId = Adventure}, {.LevelId = Plane}, {.LevelId = Vacation}};
    Config.EventsSetup.Events = {
        {.EventName = EventName::DeliveryMapEventV2, .LinkedLevels = {Adventure, Plane, Vacation}, .Enable = true}};
    // Plane is current in run 4, so Vacation follows in run 5, and Adventure, which stands before
    // Plane, has its turn again in run 6. In list order that reads 6, 4, 5.
    Save.EventsProperties.GetActiveOrCreate(EventName::DeliveryMapEventV2).Iteration = 4;
    Save.DeliveryEventProperties.CurrentLevelId = Plane;
    Window();

    std::vector<int> loops;
    for (const Ref<LevelWrap>& wrap : Levels->DeliveryCatalogueLevels)
        loops.push_back(wrap->Id.Loop);
    EXPECT_THAT(loops, testing::ElementsAre(6, 4, 5));
    const Ref<LevelWrap> wrap = Levels->GetSpecialLevelWrap({Plane, 4});
    // Asking again must return the same wrap, not a new one.
    EXPECT_EQ(Levels->GetSpecialLevelWrap({Plane, 4}), wrap);
    EXPECT_EQ(Levels->FindParameters({Plane, 4}).Get(), wrap->SceneParameters.get());
    EXPECT_FALSE(Levels->GetSpecialLevelWrap({Ocean, 0}));
    EXPECT_EQ(Log.Count("has no config"), 1);
}

TEST_F(CatalogueTest, RemoteLocationsKeepOnlyTheirPathAndQuery) {
    // Set before Window, which creates the preloader. The two closing slashes must come out as
    // one, and the old host goes together with its port.
    Config.LevelsSetup.CdnEndpoint = "https://cdn.example/levels//";
    Window();
    EXPECT_EQ(Preloader->TransformInternalId("http://other:81/a/b.zip?v=1"), "https://cdn.example/levels/a/b.zip?v=1");
    EXPECT_EQ(Preloader->TransformInternalId("packaged/a.zip"), "packaged/a.zip");
}

TEST_F(CatalogueTest, ProgressFreezesAtAFailureUntilADownloadGetsFurther) {
    ProgressTracker tracker;
    tracker.BeginWork();
    // The second passing here is what the speed is measured over: 2048 bytes in it make 2 KB/s.
    Pass(1);
    tracker.Report(this, 2048, 8192, 0.25f);
    // A total of 0 means it is not known, and must not wipe out the 8192 reported before.
    tracker.Report(this, 2048, 0, 0.25f);
    EXPECT_NEAR(tracker.Snapshot().SpeedKBs, 2, 0.01);
    EXPECT_EQ(tracker.Snapshot().TotalBytes, 8192);
    Pass(5.1);
    EXPECT_TRUE(tracker.Snapshot().IsStalled);

    tracker.MarkFailedAttempt();
    // The new attempt starts again from few bytes, but the shown progress holds at 0.25 until it
    // passes the 2048 reached earlier; 2049 is enough.
    tracker.Report(this, 100, 8192, 0);
    EXPECT_TRUE(tracker.Snapshot().IsFrozen);
    EXPECT_EQ(tracker.Snapshot().Progress01, 0.25f);
    tracker.Report(this, 2049, 8192, 0.25f);
    EXPECT_FALSE(tracker.Snapshot().IsFrozen);

    for (const auto& [bytes, text] : {std::pair{-1, "0 B"}, {1023, "1023 B"}, {1536, "1.5 KB"}, {1 << 20, "1 MB"}})
        EXPECT_EQ(PreloadScene::FormatBytes(bytes), text);
}

} // namespace
} // namespace game
