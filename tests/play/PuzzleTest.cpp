#include <gmock/gmock.h>
#include <limits>

#include "drive/Bot.h"
#include "drive/Staging.h"
#include "engine/base/Global.h"
#include "engine/content/ContentLibrary.h"
#include "engine/json/Json.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/puzzle/PuzzleController.h"
#include "game/events/puzzle/PuzzleLevel.h"
#include "game/events/puzzle/PuzzleViews.h"
#include "game/shop/offers/OffersManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using namespace game;

constexpr int Pieces = 25;
constexpr auto Hard = ItemResourceType::Hard;
constexpr auto Items = ItemResourceType::PuzzleItem;

class PuzzleTest : public testing::Test {
public:
    ~PuzzleTest() override { EXPECT_EQ(Driver.Errors(), 0); }

    static GameManager& Game() { return *drive::Core().GameManager; }
    static CoreProperties& Save() { return drive::Core().Save(); }
    static PuzzleController& Puzzle() {
        return *Game().UIHolder->OffersManager->PuzzleController.As<PuzzleController>();
    }
    static PuzzleOfferProperties& Progress() { return Save().OfferProperties.PuzzleOfferProperties; }
    static int Held(ItemResourceType type) { return (*Game().ItemResourceManager)[type].ActualCount(); }
    static std::size_t PiecesOnBoard() {
        return Game().ItemManager->FieldObjectHolder->GetPuzzleStickersOnScene().size();
    }
    /// The next picture's pieces may already drop from the merges after a completion.
    static std::size_t PiecesOnBoard(PuzzleId picture) {
        return std::ranges::count(Game().ItemManager->FieldObjectHolder->GetPuzzleStickersOnScene(), picture,
                                  [](const Ref<Sticker>& piece) { return piece->Id().PuzzleId; });
    }

    /// A picture's record with the first `completed` pieces done, the first `revealed` of them shown.
    static PuzzleProperties Picture(PuzzleId id, int completed, int revealed, bool collected = false) {
        PuzzleProperties picture{.Id = id, .RewardCollected = collected};
        for (int index = 0; index < Pieces; ++index) {
            if (index < completed)
                picture.CompletePuzzles.push_back(index);
            if (index < revealed)
                picture.StickedPuzzles.push_back(index);
            picture.ActualPuzzlePrices.push_back(index < revealed ? 0 : 1 + index / 11);
        }
        return picture;
    }

    /// Five distinct levels, which opens the event, with the pictures as `pictures` has them.
    void Begin(std::vector<PuzzleProperties> pictures, const std::function<void(CoreProperties&)>& edit = {}) {
        drive::RelaunchWithLevelsCompleted(Driver, 5, [&](CoreProperties& save) {
            save.OfferProperties.PuzzleOfferProperties.PuzzleProperties.clear();
            for (PuzzleProperties& picture : pictures)
                save.OfferProperties.PuzzleOfferProperties.PuzzleProperties.push_back(
                    std::make_shared<PuzzleProperties>(picture));
            if (edit)
                edit(save);
        });
        Driver.Wait(1);
        ASSERT_TRUE(Puzzle().InProgress());
    }

    void Press(std::string_view name, double seconds = 1) {
        ASSERT_TRUE(Driver.See().Button(name)) << name;
        Driver.Press(name);
        Driver.Wait(seconds);
    }

    /// Opens the window from its HUD button, and lets it spend what is held.
    void OpenWindow() {
        Press("Puzzle", 4);
        ASSERT_TRUE(Driver.See().HasWindow("PuzzleOfferPopup"));
    }

    /// Taps the first row whose picture waits to pay.
    void TapReadyRow() {
        for (const drive::SeenButton& row : Driver.See().Buttons)
            if (row.Name == "PuzzleReward") {
                Driver.Tap(row.Centre);
                Driver.Wait(1);
                if (Driver.See().HasWindow("PuzzleUICompletePanel"))
                    return;
            }
        FAIL() << "no row opened the completion panel";
    }

    /// From the next launch on, the packaged puzzle offer as `edit` leaves it.
    void Configure(const std::function<void(Json& offer)>& edit) {
        Driver.Ready();
        Json store = Json::Parse(*Service<ContentLibrary>().ReadText("config/default.json"))["store"];
        edit(*store.Find("offers")->Find("puzzleOffer"));
        Driver.Options().Host.Remote =
            Files.Write("remote.json", R"({"game_settings": {"economy": {"store": )" + store.Dump() + "}}}");
    }

    support::TempFolder Files;
    drive::Driver Driver;
};

TEST_F(PuzzleTest, MergesDropPiecesWhoseCompletionRevealsThePictureThatPaysOnce) {
    Begin({Picture(PuzzleId::Canyon, Pieces - 1, Pieces - 1)},
          [](CoreProperties& save) { save.OfferProperties.PuzzleOfferProperties.MergesToNewPuzzle = 1; });
    const Ref<PuzzleLevel> canyon = Puzzle().GetActiveLevel();
    ASSERT_EQ(canyon->Id(), PuzzleId::Canyon);

    // The bot merges, the last piece drops and is merged to its end, and the window spends its item to reveal it.
    drive::PlayUntil(Driver, [&](const drive::View&) { return canyon->AllPuzzleSticked(); });
    EXPECT_TRUE(canyon->IsCompleted());
    EXPECT_EQ(Held(Items), 0);
    EXPECT_EQ(PiecesOnBoard(PuzzleId::Canyon), 0u) << "the rest of the piece goes with its completion";
    const int gems = Held(Hard);
    if (!Driver.See().HasWindow("PuzzleOfferPopup"))
        OpenWindow();
    TapReadyRow();
    Press("Collect", 3);
    EXPECT_EQ(Held(Hard), gems + 15);
    EXPECT_TRUE(canyon->IsRewardClaimed());
    EXPECT_EQ(Puzzle().GetActiveLevel()->Id(), PuzzleId::BabaYaga);
    EXPECT_GT(Progress().MergesToNewPuzzle, 0);
}

TEST_F(PuzzleTest, ACountOfMergesBelowOneKeepsThePackagedOfferInsteadOfFloodingTheBoard) {
    for (const int merges : {0, -1}) {
        Configure([merges](Json& offer) { offer.Set("mergesToSpawnNextPuzzle", merges); });
        Begin({Picture(PuzzleId::Canyon, 0, 0)});
        int merged = 0;
        Game().ItemManager->OnStickerMergedEvent.Subscribe(*Game().ItemManager, [&](Sticker&) { ++merged; });
        const std::size_t before = PiecesOnBoard();
        drive::PlayUntil(Driver, [&](const drive::View&) { return merged >= 12; });
        // The packaged offer drops a piece every seven merges; one every merge would have dropped twelve.
        EXPECT_LE(PiecesOnBoard(), before + 2) << merges;
        EXPECT_GT(Progress().MergesToNewPuzzle, 0) << merges;
    }
}

// The save's counters count down at every merge and level; from the least an int holds they went round to the most,
// after which no piece, no video item and no popup came again.
TEST_F(PuzzleTest, SavedCountersAtTheirLeastStillDropAndOpenAtTheNextTurn) {
    constexpr int Least = std::numeric_limits<int>::min();
    Begin({Picture(PuzzleId::Canyon, 0, 0)}, [](CoreProperties& save) {
        save.OfferProperties.PuzzleOfferProperties.MergesToNewPuzzle = Least;
        save.OfferProperties.PuzzleOfferProperties.MergesToNewPuzzleVideoReward = Least;
    });
    int merged = 0;
    Game().ItemManager->OnStickerMergedEvent.Subscribe(*Game().ItemManager, [&](Sticker&) { ++merged; });
    const std::size_t before = PiecesOnBoard();
    drive::PlayUntil(Driver, [&](const drive::View&) { return merged >= 1; });
    EXPECT_EQ(PiecesOnBoard(), before + 1);
    EXPECT_GT(Progress().MergesToNewPuzzle, 0);
    EXPECT_GT(Progress().MergesToNewPuzzleVideoReward, 0);

    int& popupIn = Puzzle().DefaultOfferProperties->PopupOffsetCounter;
    popupIn = Least;
    Game().UIHolder->OffersManager->CompleteLevel();
    EXPECT_EQ(popupIn, Least);
}

TEST_F(PuzzleTest, AFinishedPictureOpensItsPanelFromItsRowAndPaysOnceWhenCollected) {
    Begin({Picture(PuzzleId::Canyon, Pieces, Pieces - 3)},
          [](CoreProperties& save) { save.ItemResourceCounts[Items] = 3; });
    const int gems = Held(Hard);
    EXPECT_EQ(Puzzle().GetViewedLevel()->Id(), PuzzleId::Canyon);
    OpenWindow();
    // Three items reveal the last three pieces.
    EXPECT_EQ(Held(Items), 0);
    EXPECT_TRUE(Puzzle().GetViewedLevel()->AllPuzzleSticked());
    TapReadyRow();
    Press("Collect", 3);
    EXPECT_FALSE(Driver.See().HasWindow("PuzzleUICompletePanel"));
    EXPECT_EQ(Held(Hard), gems + 15);
    // The panel is gone, and its row takes no second payment.
    for (const drive::SeenButton& row : Driver.See().Buttons)
        if (row.Name == "PuzzleReward")
            Driver.Tap(row.Centre);
    Driver.Wait(2);
    EXPECT_FALSE(Driver.See().HasWindow("PuzzleUICompletePanel"));
    EXPECT_EQ(Held(Hard), gems + 15);
}

// Items reveal the lowest pieces, merged or not; what lies of a piece revealed so short of a whole piece leaves the
// board, or its stickers would wait there for ever, as no more of them drop.
TEST_F(PuzzleTest, ItemsRevealTheLowestPiecesAndTakeTheirStickersOffTheBoard) {
    Begin({Picture(PuzzleId::Canyon, 0, 0)}, [](CoreProperties& save) { save.ItemResourceCounts[Items] = 3; });
    const PuzzleConfig& canyon = Puzzle().Configs()[0];
    for (const int index : {1, 1, 4})
        Game().ItemManager->SpawnPuzzle(PuzzleId::Canyon, index, canyon.PuzzleStickers[index]);
    Driver.Wait(1);
    OpenWindow();
    EXPECT_EQ(Held(Items), 0);
    const Ref<PuzzleLevel> level = Puzzle().GetActiveLevel();
    for (const int index : {0, 1, 2})
        EXPECT_TRUE(level->IsPieceSticked(index) && level->IsPieceCompleted(index)) << index;
    EXPECT_FALSE(level->IsPieceSticked(3));
    const auto left = Game().ItemManager->FieldObjectHolder->GetPuzzleStickersOnScene();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->Id().StickerIndex, 4);
}

// The last piece merged out of turn, while a whole set of the one before lay on the board: its item reveals that one,
// whose set stays to pay for the last, or the picture could never be finished.
TEST_F(PuzzleTest, APieceMergedOutOfTurnLeavesTheOneItRevealedItsSetToPayForItself) {
    PuzzleProperties canyon = Picture(PuzzleId::Canyon, Pieces - 2, Pieces - 2);
    canyon.CompletePuzzles.push_back(Pieces - 1);
    Begin({canyon}, [](CoreProperties& save) { save.ItemResourceCounts[Items] = 1; });
    const Ref<PuzzleLevel> level = Puzzle().GetViewedLevel();
    for (int unit = 0; unit < 8; ++unit)
        Game().ItemManager->SpawnPuzzle(PuzzleId::Canyon, Pieces - 2, Puzzle().Configs()[0].PuzzleStickers[Pieces - 2]);
    Driver.Wait(1);
    OpenWindow();
    EXPECT_TRUE(level->IsPieceSticked(Pieces - 2));
    EXPECT_EQ(PiecesOnBoard(PuzzleId::Canyon), 8u);

    drive::PlayUntil(Driver, [&](const drive::View&) { return level->AllPuzzleSticked(); });
    EXPECT_EQ(PiecesOnBoard(PuzzleId::Canyon), 0u);
}

TEST_F(PuzzleTest, TheGrantCompletesWhatIsLeftOfThePictureAndGoesOnInTheNext) {
    Begin({Picture(PuzzleId::Canyon, Pieces - 3, Pieces - 3), Picture(PuzzleId::BabaYaga, 0, 0)});
    OpenWindow();
    EXPECT_TRUE(Driver.See().Shows("+25"));
    Press("Buy", 4);
    EXPECT_TRUE(Puzzle().Levels()[0]->IsCompleted());
    EXPECT_EQ(Progress().PuzzleProperties[1]->CompletePuzzles.size(), 22u);
    // The three items of the first picture have gone into its last pieces.
    EXPECT_EQ(Held(Items), 22);
}

// With items in place of pieces, merges drop item stickers, and each piece costs its price: one that costs more than
// is held is passed over, and the pieces still to pay show what they cost.
TEST_F(PuzzleTest, InItemModeMergesDropItemsAndEachPieceCostsItsPrice) {
    Configure([](Json& offer) { offer.Set("usePuzzleItem", true); });
    Begin({Picture(PuzzleId::Canyon, 11, 11)}, [](CoreProperties& save) {
        save.ItemResourceCounts[Items] = 3;
        save.OfferProperties.PuzzleOfferProperties.MergesToNewPuzzle = 1;
    });
    OpenWindow();
    const Ref<PuzzleLevel> canyon = Puzzle().GetActiveLevel();
    EXPECT_TRUE(canyon->IsPieceSticked(11)) << "two items for the first piece of price 2";
    EXPECT_FALSE(canyon->IsPieceSticked(12)) << "one item left, which pays for nothing";
    EXPECT_EQ(Held(Items), 1);
    const drive::View window = Driver.See();
    const auto priced = [&](const char* price) {
        return std::ranges::count_if(window.Texts, [&](const drive::SeenText& text) { return text.Text == price; });
    };
    EXPECT_EQ(priced("2"), 10) << "pieces 12 to 21";
    EXPECT_EQ(priced("3"), 3) << "pieces 22 to 24";

    Press("Close");
    drive::PlayUntil(Driver, [](const drive::View&) {
        return !Game().ItemManager->FieldObjectHolder->GetPuzzleItemsOnScene().empty();
    });
    EXPECT_EQ(PiecesOnBoard(), 0u);
}

TEST_F(PuzzleTest, CollectingTheLastRewardEndsTheEventAndWipesEverything) {
    std::vector<PuzzleProperties> pictures;
    for (const PuzzleId id : {PuzzleId::Canyon, PuzzleId::BabaYaga, PuzzleId::Travel, PuzzleId::Diving})
        pictures.push_back(Picture(id, Pieces, Pieces, true));
    pictures.push_back(Picture(PuzzleId::Post, Pieces, Pieces));
    Begin(pictures, [](CoreProperties& save) { save.ItemResourceCounts[Items] = 4; });
    Game().ItemManager->SpawnPuzzle(PuzzleId::Post, 3, Puzzle().Configs()[4].PuzzleStickers[3]);
    Game().ItemManager->SpawnRVItem({.ContentType = Items, .Amount = 5, .TimeLeft = 300});
    Driver.Wait(1);
    const int gems = Held(Hard);

    OpenWindow();
    TapReadyRow();
    Press("Video");
    ASSERT_TRUE(Driver.WaitUntil([&] { return Driver.See().Shows("Doubled!"); }));
    Press("Collect", 3);
    EXPECT_EQ(Held(Hard), gems + 60) << "doubled";
    EXPECT_FALSE(Puzzle().InProgress());
    EXPECT_TRUE(Progress().PuzzleProperties.empty());
    EXPECT_EQ(Held(Items), 0);
    EXPECT_EQ(PiecesOnBoard(), 0u);
    EXPECT_TRUE(Game().ItemManager->FieldObjectHolder->GetRVItemsOnScene(Items).empty());
    const drive::View view = Driver.See();
    EXPECT_TRUE(view.Windows.empty());
    EXPECT_FALSE(view.Button("Puzzle"));
    // Merges after the end drop nothing.
    drive::PlayUntil(Driver, [&, merges = 0](const drive::View&) mutable { return ++merges > 40; });
    EXPECT_EQ(PiecesOnBoard(), 0u);
}

TEST_F(PuzzleTest, ExpiryWhileItsPanelIsOpenWipesTheEventAndTheWindowCleanly) {
    Begin({Picture(PuzzleId::Canyon, Pieces, Pieces), Picture(PuzzleId::BabaYaga, 4, 0)},
          [](CoreProperties& save) { save.ItemResourceCounts[Items] = 9; });
    Game().ItemManager->SpawnPuzzle(PuzzleId::BabaYaga, 5, Puzzle().Configs()[1].PuzzleStickers[5]);
    const int gems = Held(Hard);
    OpenWindow();
    TapReadyRow();
    Driver.Clock().ShiftWallClock(604000);
    Driver.Wait(2);
    EXPECT_FALSE(Puzzle().InProgress());
    const drive::View view = Driver.See();
    EXPECT_FALSE(view.HasWindow("PuzzleUICompletePanel"));
    EXPECT_FALSE(view.HasWindow("PuzzleOfferPopup"));
    EXPECT_FALSE(view.Button("Puzzle"));
    EXPECT_EQ(Held(Hard), gems) << "an unclaimed reward goes with the event";
    EXPECT_EQ(Held(Items), 0);
    EXPECT_EQ(PiecesOnBoard(), 0u);
    EXPECT_TRUE(Progress().PuzzleProperties.empty());
    Driver.Relaunch();
    Driver.Ready();
    Driver.Wait(1);
    EXPECT_FALSE(Puzzle().InProgress());
    EXPECT_FALSE(Driver.See().Button("Puzzle"));
}

TEST_F(PuzzleTest, AConfigurationWithoutPicturesIsLoggedAndLeavesTheEventOff) {
    struct Case {
        const char* Member;
        Json Value;
        const char* Logged;
    };
    const Case cases[] = {
        {"puzzleLevels", Json::Array{}, "has no puzzle levels"},
        {"puzzleLevels", Json::Array{Json::Object{{"puzzleId", Json("None")}}}, "The puzzle None has no config"},
        {"mergesToSpawnNextPuzzle", Json(), "has no merges to drop a piece after"},
    };
    for (const auto& [member, value, logged] : cases) {
        support::LogCapture log;
        Configure([&](Json& offer) { offer.Set(member, value); });
        drive::RelaunchWithLevelsCompleted(Driver, 5);
        Driver.Wait(1);
        EXPECT_GE(log.Count(logged), 1) << logged;
        EXPECT_FALSE(Puzzle().InProgress()) << logged;
        EXPECT_FALSE(Driver.See().Button("Puzzle")) << logged;
    }
    drive::PlayUntil(Driver, [&, merges = 0](const drive::View&) mutable { return ++merges > 30; });
    EXPECT_EQ(PiecesOnBoard(), 0u);
}

} // namespace
