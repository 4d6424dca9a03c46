/*
 * Drives the sticker book: opening it from a card, sticking, premium sets, boosters, rewards and
 * the layout of its panel. Open stages a save with a level ready to stick and enters its book,
 * Stick then places stickers one at a time, and the tests compare gems, records and screen texts.
 * Configure writes changed settings to a file that is read at the next launch, so it has to come
 * before Open or StartAfresh. The gem counts are taken relative to a value read after Open, since
 * offers claimed on the way in may already have changed it.
 */
#include <gmock/gmock.h>

#include "drive/GameProbe.h"
#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "engine/base/Global.h"
#include "engine/base/Screen.h"
#include "engine/content/ContentLibrary.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/common/kit/Theme.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/sdk/YebKit.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/picture/StickerBookPicture.h"
#include "game/stickerbook/sticking/StickingPanelUI.h"
#include "support/TempFolder.h"

namespace {

using namespace game;
using drive::moves::NextSticking;

class Book : public testing::Test {
protected:
    ~Book() override { EXPECT_EQ(Player.Errors(), 0); }

    /// From the next launch on, the packaged book settings with these members changed.
    void Configure(std::initializer_list<std::pair<const char*, Json>> changes) {
        // The packaged settings are read through a service of the running game, so the game has to
        // be up first.
        Player.Ready();
        // Starts from the packaged section each time, so changes made by an earlier call do not
        // pile up.
        Json setup = Json::Parse(*Service<ContentLibrary>().ReadText("config/default.json"))["bookStickingSetup"];
        for (const auto& [member, value] : changes)
            setup.Set(member, value);
        Player.Options().Host.Remote = Files.Write(
            "remote.json", R"({"game_settings": {"gameplay": {"bookStickingSetup": )" + setup.Dump() + "}}}");
    }

    void StartAfresh() {
        // A new folder per player (1, 2, 3 and so on) leaves the old save behind. The remote
        // settings stay as they are.
        Player.Options().Host.DataFolder = Files / std::to_string(++Players);
        Player.Relaunch();
    }

    /// Opens the book of the level after `completed` by its card, and takes the boosters that are on offer.
    void Open(int completed = 0) {
        drive::RelaunchReadyToStick(Player, completed);
        Player.Wait(1.5);
        // Kept in a local because the search below returns an iterator into this list.
        const auto buttons = Player.See().Buttons;
        Player.Press(
            std::ranges::find_if(buttons, [](const auto& each) { return each.Name.starts_with("Card "); })->Name);
        Player.Wait(4);
        // Several offers may come one after another, and any left open would lie over the book.
        while (Player.See().Button("Claim"))
            Press("Claim");
    }

    void Press(std::string_view name) {
        // Buttons may appear after an animation, hence the long wait. On a timeout the ASSERT
        // leaves this helper but not the test.
        ASSERT_TRUE(Player.WaitUntil([&] { return Player.See().Button(name) != nullptr; }, 20)) << name;
        Player.Wait(0.5);
        Player.Press(name);
        Player.Wait(0.1);
    }

    void Stick(int count) {
        for (int i = 0; i < count; ++i) {
            // Asked again for each sticker, as placing one changes which tile and slot come next.
            ASSERT_TRUE(Player.WaitUntil([] { return NextSticking().has_value(); }, 15));
            drive::moves::Stick(Player, *NextSticking());
        }
    }

    static int Count(ItemResourceType type) {
        return (*drive::Core().GameManager->ItemResourceManager)[type].ActualCount();
    }
    static int Gems() { return Count(ItemResourceType::Hard); }
    static StickerBookContainerBase& Opened() { return *drive::Core().GameManager->GetActualStickerBook(); }
    static std::ptrdiff_t HandsShown() {
        // Counts hands visible on the screen; one that exists under a hidden parent does not
        // count.
        return std::ranges::count_if(Opened().StickingPanelUI->Node().FindAllInChildren<TutorialFinger>(),
                                     [](const auto& hand) { return hand->Node().IsActiveInHierarchy(); });
    }

    int Players = 0;
    // Declared before the player, so it is destroyed after it and the folder outlives the running
    // game.
    support::TempFolder Files;
    drive::Driver Player{{.Host = {.Remote = "none"}}};
};

TEST_F(Book, AMissFliesBackAndTheLastStickerLeadsThroughTheVideoBonusToTheNextBoard) {
    Open();
    const int gems = Gems();
    const drive::moves::Sticking first = *NextSticking();
    // Lets go 400 pixels from the right slot, far enough to count as a miss.
    drive::moves::Stick(Player, {first.Tile, first.Slot + Vec2(0, 400)});
    Player.Wait(1);
    EXPECT_TRUE(Player.See().Shows("PLACED 0/12"));

    Stick(1);
    EXPECT_TRUE(Player.See().Shows("PLACED 1/12"));
    EXPECT_EQ(HandsShown(), 0) << "No hand shows while the player sticks";
    // The sticker is counted as placed at once, but its gem arrives a little later: none yet here,
    // one after 1.5 s.
    EXPECT_EQ(Gems(), gems);
    Player.Wait(1.5);
    EXPECT_EQ(Gems(), gems + 1);
    Player.Wait(0.5);
    EXPECT_EQ(HandsShown(), 1) << "Left alone, one hand shows the next sticker's way";

    Stick(11);
    Press("Free");
    Stick(4);
    Press("Video");
    Press("Continue");
    Player.Ready();
    // Twelve stickers and four premium ones pay 16 gems, and the video adds 32 more, so 48 in all.
    EXPECT_EQ(Gems(), gems + 16 + 32);
    EXPECT_EQ(drive::GameProbe::CompletedLevels(), 1);
    EXPECT_EQ(Player.See().Screen, "MergeGame");
    EXPECT_EQ(Player.Events("completed_sticker_book").size(), 1);
}

TEST_F(Book, PausingOrQuittingAtAnyMomentOfTheEndingPaysEachStickerOnce) {
    for (const bool atTheEnd : {false, true}) {
        Configure({{"afterStickingReward", atTheEnd}});
        // Each moment is used twice, before the pause and again before the quit, so the ending is
        // cut at several different places.
        for (const double moment : {0.0, 2.0, 4.3, 7.0}) {
            Open(1);
            const int gems = Gems();
            const int stickers = Opened().CurrentLevel().UniqueStickersOnLevelCount;
            // Without a premium set the level pays exactly one gem per sticker, which the sum
            // below relies on.
            ASSERT_FALSE(Opened().CurrentLevel().Level->IsHaveAdditionalStickers());
            drive::Core().GameManager->DebugStickStickers();
            Player.Wait(moment);
            Player.Away(1);
            Player.Wait(moment);
            Player.Relaunch();
            Player.Ready();
            EXPECT_EQ(Gems(), gems + stickers) << atTheEnd << " " << moment;
            EXPECT_EQ(drive::GameProbe::CompletedLevels(), 2);
            StartAfresh();
        }
    }
}

TEST_F(Book, LeavingMidLabelPaysAtOnceAndAReopenedPremiumSetCountsNothingTwice) {
    Open();
    const int gems = Gems();
    Stick(12);
    Press("Free");
    Stick(2);
    // Goes straight to the driver, because the fixture's Press would first wait half a second and
    // let the label finish.
    Player.Press("Home");
    // Checked without a wait: 12 + 2 gems must be there as soon as the book is left, including any
    // still on their way.
    EXPECT_EQ(Gems(), gems + 14);

    Press("Play");
    Press("Card Ocean");
    Stick(1);
    // Two of the four premium stickers were placed before leaving, so the reopened panel has tiles
    // for the other two.
    EXPECT_EQ(Opened().StickingPanelUI->PanelStickersUI().size(), 2);
    drive::Core().GameManager->DebugStickStickers();
    Player.Wait(2);
    // 12 + 4 = 16 over both visits, so the two premium stickers placed earlier were not paid
    // again.
    EXPECT_EQ(Gems(), gems + 16);
    EXPECT_THAT(Opened().CurrentLevel().AdditionalStickerInPicture, testing::ElementsAre(0, 1, 2, 3));
}

TEST_F(Book, PremiumStickersAreFreeAtFirstThenForAVideoOrAPurchaseAndInTheSaveAtOnce) {
    // The first set is free even when a purchase is asked for at every level. After nine levels a
    // setting of 0 leaves the video, and with 10 the tenth level asks for a purchase.
    const std::tuple<int, int, const char*> cases[] = {{0, 1, "Free"}, {9, 0, "Video"}, {9, 10, "Buy"}};
    for (const auto& [completed, inAppEveryLevel, button] : cases) {
        Configure({{"inAppEveryLevel", inAppEveryLevel}});
        Open(completed);
        drive::Core().GameManager->DebugStickStickers();
        Press(button);
        const auto& record = Opened().CurrentLevel().LevelProperties;
        EXPECT_TRUE(Player.WaitUntil([&] { return record.ActiveAdditionalStickers; }, 6)) << button;
        // The record is already set while the book is still in its old state, so quitting during
        // the animation would not lose the set.
        EXPECT_EQ(Opened().BookState(), BookStateType::StickingStickers) << "Before the stickers have flown";
        EXPECT_TRUE(Player.WaitUntil([&] { return Player.See().Shows("PLACED 0/4"); }, 5)) << button;
        StartAfresh();
    }
}

TEST_F(Book, BoostersAreIntroducedSoldAndUsedOneAtATime) {
    Open(4);
    const int gems = Gems();
    Press("Hint");
    Press("Magic Sticking");
    // Refused while a hint is active, so the one in stock is not used up.
    EXPECT_EQ(Count(ItemResourceType::MagicSticking), 1) << "The hint is still showing";
    Stick(1);
    Press("Hint");
    Stick(1);
    Press("Hint");
    Press("Buy");
    // The first two presses used up the hints in stock and the third led to the offer. All five
    // bought are still there, so buying does not use one.
    EXPECT_EQ(Count(ItemResourceType::Hint), 5);
    EXPECT_EQ(Player.Events("use_stickerbook_hint").size(), 2);

    Press("Magic Sticking");
    Player.Wait(2);
    // The hints cost 25, and each sticker pays one gem whether it was placed by hand or by the
    // booster.
    EXPECT_EQ(Gems(), gems - 25 + Opened().CurrentLevel().UniqueStickersOnLevelCount);
    EXPECT_TRUE(Opened().CurrentLevel().LevelProperties.CompletedPicture);
}

TEST_F(Book, ABoosterPurchaseThatCouldGiveNothingCostsNothing) {
    const std::pair<const char*, Json> faults[] = {{"buyAmount", 0}, {"itemResourceType", "none"}};
    for (const auto& [member, value] : faults) {
        Json boosters = Json::Parse(
            *Service<ContentLibrary>().ReadText("config/default.json"))["bookStickingSetup"]["bookBoosters"];
        Json& hint = boosters.AsArray().at(0);
        // With no free hints to begin with, and any that remain taken away below, pressing the
        // button must lead to the offer.
        hint.Set("startAmount", 0);
        hint.Set(member, value);
        Configure({{"bookBoosters", boosters}});
        Open(1);
        ItemResource& hints = (*drive::Core().GameManager->ItemResourceManager)[ItemResourceType::Hint];
        hints.AddTotalAmount(-hints.ActualCount(), {});
        const int gems = Gems();
        Press("Hint");
        Press("Buy");
        EXPECT_EQ(Gems(), gems) << member;
        EXPECT_EQ(Count(ItemResourceType::Hint), 0) << member;
        StartAfresh();
    }
}

// The notice that stands in for the rating page, which opens as the first level is merged and so with the first book,
// keeps clear of the picture and of the hint to look around it, card and all.
TEST_F(Book, TheRatingNoticeKeepsClearOfThePictureAndItsHint) {
    Open();
    ASSERT_TRUE(YebKit::showRateAppPopup());
    Player.Wait(0.5);
    // One snapshot for both texts, so that their boxes belong to the same frame.
    const drive::View view = Player.See();
    const auto shown = [&](std::string_view text) {
        const auto found = std::ranges::find(view.Texts, text, &drive::SeenText::Text);
        return found != view.Texts.end() ? std::optional<drive::Box>(*found) : std::nullopt;
    };
    const auto hint = shown("Drag to look around");
    const auto notice = shown("On a phone, you could rate the game here.");
    const auto picture = drive::moves::PictureOnScreen();
    ASSERT_TRUE(hint && notice && picture);
    // The card reaches below its last line by its padding and lip.
    const float foot = notice->Centre.y + notice->Size.y / 2 + Theme::Gap + Theme::Lip;
    // y grows downwards, so the foot of the notice must be a smaller number than the upper edge of
    // what lies below it, which is its centre less half its height.
    EXPECT_LT(foot, hint->Centre.y - hint->Size.y / 2);
    EXPECT_LT(foot, picture->Centre.y - picture->Size.y / 2);
}

// Scrolling is off as packaged: the panel shows no more tiles than fit across the screen, and the next comes in as
// one is placed.
TEST_F(Book, TheTilesThatThePanelShowsFitOnTheScreen) {
    for (const bool tall : {false, true}) {
        Player.Options().Host.Size = tall ? engine::Vec2i{1080, 2400} : engine::Vec2i{1080, 1920};
        Player.Options().Host.Notch = tall;
        // Size and notch are launch options and take effect with this relaunch.
        StartAfresh();
        Open();
        const auto expectFit = [&](int waiting) {
            const std::vector<Ref<PlacedStickerUI>>& tiles = Opened().StickingPanelUI->PanelStickersUI();
            std::ptrdiff_t shown = 0;
            for (const Ref<PlacedStickerUI>& tile : tiles) {
                if (!tile->Node().IsActiveInHierarchy())
                    continue;
                ++shown;
                const Rect box = RectOf(*tile).ScreenRect();
                EXPECT_TRUE(box.Min.x >= 0 && box.Max.x <= Screen::Width) << box.Min.x << " to " << box.Max.x;
            }
            // While more are waiting than fit, the panel must be full; near the end it shows just
            // what is left.
            EXPECT_EQ(shown, std::min<std::ptrdiff_t>(waiting, StickingPanelUI::TilesInView)) << tall;
        };
        Player.Wait(2);
        expectFit(12);
        Stick(1);
        Player.Wait(1);
        expectFit(11);
    }
}

TEST_F(Book, BatchesShowAFewSlotsAndNeverHideTheOneWithinReach) {
    Configure({{"batchStickerActivation", true}});
    Open(1);
    const auto& slots = Opened().GetStickerBookPicture().StickersPicture();
    EXPECT_LE(std::ranges::count_if(slots, [](const auto& slot) { return slot->Node().IsActiveSelf(); }), 5);
    // Places every sticker of the picture. If the next one's slot were hidden, the wait in Stick
    // would run out and fail here.
    Stick(static_cast<int>(slots.size()));
    EXPECT_EQ(Opened().BookState(), BookStateType::CompletedBook);
}

} // namespace
