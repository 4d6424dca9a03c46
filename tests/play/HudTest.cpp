/*
 * Plays the running game through a scripted player and checks what its counters, popups, ads and
 * screens do. A test usually starts by relaunching with an edited save and a remote configuration,
 * then presses buttons, lets time pass or restarts, and compares the counts held by the game with
 * what the screen shows. Waits matter: popups need time to open, icons need time to land, and
 * energy refills by the clock. When a test ends, the player must have logged no errors.
 */
#include <gtest/gtest.h>

#include "drive/Staging.h"
#include "drive/Usage.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/Haptic.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/getmore/EnergyPopups.h"
#include "game/core/getmore/SupplyPopups.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/screens/GameState.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "host/native/NativeSettings.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using drive::Core;
constexpr auto Energy = ItemResourceType::Energy;
constexpr auto Hard = ItemResourceType::Hard;

class Hud : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Player.Errors(), 0); }

    // The remote configuration has to be set before the relaunch, as it is the relaunched game
    // that reads it. The two counts are captured by value and written into the save that this
    // launch starts from.
    void StartWith(int energy, int gems, const char* remote = "none") {
        Player.Ready();
        Player.Options().Host.Remote = remote;
        drive::RelaunchWithSave(Player, [=](CoreProperties& save) {
            save.EnergyCount = energy;
            save.GemCount = gems;
        });
    }

    /// The resources' configuration holds the usual refill and these members, and no others.
    void StartConfigured(int gems, const std::string& members) {
        // The members are pasted inside the innermost object, right after a comma, so they must be
        // valid JSON members with no trailing comma. The four closing braces end the setup, the
        // economy, the settings and the root.
        const std::string remote = Files.Write("remote.json", R"({"game_settings": {"economy": {"itemResourcesSetup": {
                "energyCapacity": 100, "energyRechargeTime": 120, )" +
                                                                  members + "}}}}");
        // Energy starts at 0, so the count after a purchase is just what was bought.
        StartWith(0, gems, remote.c_str());
    }

    // The wait lets the popup finish opening; a press that comes too early is ignored, as the
    // popup test below shows with Close.
    void OpenEnergyPopup() {
        Player.Press("Energy");
        Player.Wait(0.7);
    }

    void Restart() {
        // The count is taken before the restart, so the wait ends on a new load and not on one
        // that had already happened. A failed assertion here leaves this helper but not the test
        // that called it.
        const int loads = CoreContainer::CountSceneLoaded();
        Game().RestartGame({});
        ASSERT_TRUE(Player.WaitUntil([&] { return CoreContainer::CountSceneLoaded() > loads; }));
        Player.Ready();
    }

    // The manager is fetched anew at each call, so a call made after a restart or relaunch reaches
    // the current one.
    static GameManager& Game() { return *Core().GameManager; }
    static ItemResource& Held(ItemResourceType type) { return (*Game().ItemResourceManager)[type]; }
    // This count moves as soon as something is paid or bought, while VisualCount follows the
    // icons. Tests that read it need not wait for a landing.
    static int Count(ItemResourceType type) { return Held(type).ActualCount(); }
    static void Pay(ItemResourceType type, int count, Action onLanded = {}) {
        Game().UIHolder->ItemVisualSpawner->CreateItemsVisual(type, count, {540, 900}, {}, onLanded);
    }

    // Members are destroyed in reverse order, so the folder with the remote file outlives the
    // player that was given its path.
    support::TempFolder Files;
    drive::Driver Player{{.Host = {.Remote = "none"}}};
};

TEST_F(Hud, EnergyRefillsInPlayWhilePausedAndWhileClosedUpToItsCapacity) {
    StartWith(90, 0);
    Player.Native().Ads.Fill = false; // The pause of an ad counts twice for the running unit.
    EXPECT_EQ(Count(Energy), 90);
    Player.Wait(2.5);
    // A unit takes 120 seconds; 2.5 of them have passed, and the remaining 117.5 are shown as
    // 01:57.
    EXPECT_TRUE(Player.See().Shows("01:57"));
    // This makes 118.5 seconds, just short of a unit. The two seconds after it cross the 120 mark.
    Player.Wait(116);
    EXPECT_EQ(Count(Energy), 90);
    Player.Wait(2);
    EXPECT_EQ(Count(Energy), 91);
    // The 245 seconds hold two whole units, and the unit that was already running ends as well: 91
    // + 2 + 1 = 94.
    Player.Away(245);
    Player.Wait(0.5);
    EXPECT_EQ(Count(Energy), 94) << "The running unit ends by the clock, and the pause is paid on top";

    Player.Quit();
    // While the game is closed, 370 seconds hold three whole units of 120, so 94 becomes 97.
    Player.Clock().ShiftWallClock(370);
    Player.Relaunch();
    Player.Ready();
    EXPECT_EQ(Count(Energy), 97);

    // A day is worth 720 units, yet the refill stops at the capacity of 100.
    Player.Away(86400);
    Player.Wait(0.5);
    EXPECT_EQ(Count(Energy), 100);
    EXPECT_TRUE(Player.See().Shows("MAX"));
}

TEST_F(Hud, AClockSetBackOrANewZoneNeitherTakesNorGivesEnergy) {
    StartWith(10, 0);
    Player.Pause();
    // Five hours are 150 units, so a jump read as time away would show at once. The waits in this
    // test add up to two seconds, far too little to earn a unit honestly.
    Player.ShiftClock(-5 * 3600);
    Player.Resume();
    Player.Wait(1);
    for (const int zoneHours : {11, -11}) {
        Player.Pause();
        Player.Clock().SetUtcOffset(TimeSpan::FromSeconds(zoneHours * 3600));
        Player.Resume();
        Player.Wait(0.5);
    }
    Player.Relaunch();
    Player.Ready();
    EXPECT_EQ(Count(Energy), 10);
}

TEST_F(Hud, ARewardIsInTheSaveAtOnceAndOnTheCounterAsItsIconsLand) {
    StartWith(100, 0);
    int landed = 0;
    Pay(Hard, 60, {Core(), [&] { ++landed; }});
    EXPECT_EQ(Core().Save().GemCount, 60);
    EXPECT_EQ(Held(Hard).VisualCount(), 0);
    Player.Wait(2);
    EXPECT_EQ(Held(Hard).VisualCount(), 60);
    // The callback runs once per icon, not once per gem: 60 gems fly as 25 icons.
    EXPECT_EQ(landed, 25);

    Pay(ItemResourceType::Tomato, 4, {Core(), [&] { ++landed; }});
    EXPECT_EQ(Held(ItemResourceType::Tomato).VisualCount(), 4) << "A reward with no icon lands at once";
    EXPECT_EQ(landed, 26);
    // A negative amount takes nothing away: the count stays at 60.
    Pay(Hard, -5);
    EXPECT_EQ(Count(Hard), 60);
}

TEST_F(Hud, EveryKindOfIconHasAPlaceToFlyTo) {
    StartWith(100, 0, "everything-on");
    const ItemVisualSpawner& payout = *Core().GameManager->UIHolder->ItemVisualSpawner;
    using enum ItemVisualType;
    // Inside this function the enumerators hide the constants declared at the top, so Energy here
    // is a kind of icon and not the resource.
    for (const ItemVisualType kind : {Gem, Energy, PowerBooster, AutoMergeBooster, SkipTimeBooster, ColorSphere,
                                      HardLootBox, EnergyLootBox, KeySticker, EventEnergy, Hint, Soft, FarmExperience,
                                      Water, FarmPlant, PuzzleItem, AlbumGoldPack, MagicSticking})
        EXPECT_TRUE(payout.GetItemTypeTransform(kind)) << fmt::format("{}", kind);
}

TEST_F(Hud, TheEnergyPopupSellsForGemsAndPaysOnlyForAWatchedVideo) {
    StartWith(0, 70);
    Player.Press("Energy");
    Player.Wait(0.35);
    // Halfway through its opening the popup ignores Close. It must stay open, because the loop
    // below presses Video without opening it again.
    Player.Press("Close");
    EXPECT_TRUE(Player.See().HasWindow("GetMoreEnergyPanel"));
    Player.Wait(0.4);

    for (const bool skipped : {true, false}) {
        // The first pass closes the video early and earns nothing, the second watches it to the
        // end and earns 25. Both leave no window open, hence the reopening at the end of the pass.
        Player.Native().Ads.CloseEarly = skipped;
        Player.Press("Video");
        Player.Wait(8);
        EXPECT_EQ(Count(Energy), skipped ? 0 : 25);
        EXPECT_TRUE(Player.See().Windows.empty());
        OpenEnergyPopup();
    }
    Player.Press("Buy");
    // A purchase may go past the refill capacity: 25 + 100 = 125, for 50 of the 70 gems.
    EXPECT_EQ(Count(Energy), 125);
    EXPECT_EQ(Count(Hard), 20);

    // With 20 gems left the same purchase is out of reach, so pressing Buy must change neither
    // count.
    Game().UIHolder->PopupManager->OpenGetMoreEnergy(Energy);
    Player.Wait(0.7);
    Player.Press("Buy");
    EXPECT_EQ(Count(Energy), 125);
    EXPECT_EQ(Count(Hard), 20);
}

TEST_F(Hud, TheCardPopupSellsAnyCardAndAnAdBreakPaysItsTreat) {
    StartWith(0, 100, "variants");
    OpenEnergyPopup();
    EXPECT_FALSE(Player.See().Button("Buy4"));
    Player.Press("Buy2");
    EXPECT_EQ(Count(Energy), 200);
    EXPECT_EQ(Count(Hard), 10);

    ASSERT_TRUE(Player.WaitUntil([] { return Core().InterstitialsController->InterstitialShownCount() == 1; }, 240));
    // The 10 gems left after the purchase grow by a treat of 3 once the ad has been shown.
    EXPECT_EQ(Count(Hard), 13);
    EXPECT_FALSE(Player.See().HasWindow("AdBreakPanel"));
}

TEST_F(Hud, MissingPricesFallBackAndANegativeOneIsFree) {
    // With an empty price list the popup still sells 100 energy for 60 gems, and the purchase
    // counter does not move.
    StartConfigured(200, R"("getMoreEnergyPrices": [])");
    OpenEnergyPopup();
    Player.Press("Buy");
    EXPECT_EQ(Count(Energy), 100);
    EXPECT_EQ(Count(Hard), 140);
    EXPECT_EQ(Core().Save().GetMoreEnergyBuyCounter, 0);

    const int coins = Count(ItemResourceType::Soft);
    Game().UIHolder->PopupManager->GetMoreSoftPopup->Open();
    Player.Wait(0.7);
    Player.Press("Buy");
    // The packaged economy is progressive: 100 gems buy what they are worth on a farm of five open cells, 100 x 30
    // / 25.
    EXPECT_EQ(Count(ItemResourceType::Soft), coins + 120);
    EXPECT_EQ(Count(Hard), 40);

    StartConfigured(5, R"("getMoreEnergyPrices": [{"price": -30, "rewardCount": 7}, {"price": 4, "rewardCount": 9}])");
    // A negative counter must not index before the list: the first entry is used, giving 7 energy.
    // Its price of -30 counts as free, so the 5 gems neither shrink nor grow.
    Core().Save().GetMoreEnergyBuyCounter = -1;
    OpenEnergyPopup();
    EXPECT_TRUE(Player.See().Shows("Free"));
    Player.Press("Buy");
    EXPECT_EQ(Count(Energy), 7);
    EXPECT_EQ(Count(Hard), 5);
}

TEST_F(Hud, TheFingerPointsAtTheDearestCardThatIsOnShowAndAffordable) {
    constexpr int Video = -1;
    // Cards are numbered from 0. Two gems reach the price of 2 at index 1; a hundred could pay all
    // seven prices, but the finger stops at index 4, the last card on show.
    for (const auto& [gems, pointedAt] : {std::pair{0, Video}, {2, 1}, {100, 4}}) {
        StartConfigured(gems, R"("enableNewGetMoreEnergy": true, "getMoreEnergyPrices": [{"price": 1}, {"price": 2},
                                 {"price": 3}, {"price": 4}, {"price": 5}, {"price": 6}, {"price": 7}])");
        OpenEnergyPopup();
        const NewGetMoreEnergyPanel& popup = *Game().UIHolder->PopupManager->NewGetMoreEnergyPanel;
        EXPECT_EQ(popup.Video.Finger->IsActiveInHierarchy(), pointedAt == Video) << gems;
        for (int i = 0; i < std::ssize(popup.Cards); ++i)
            EXPECT_EQ(popup.Cards[i].Finger->IsActiveInHierarchy(), pointedAt == i) << gems;
    }
}

TEST_F(Hud, AnIconComesFromThePoolUprightAndAtFullSize) {
    Player.Ready();
    ItemVisualSpawner& spawner = *Game().UIHolder->ItemVisualSpawner;
    ItemVisual& icon = spawner.CreateItemVisual(ItemVisualType::Gem, {540, 900});
    icon.ItemDropEffectAndScale5({100, 100}, {});
    Player.Wait(0.5);
    // The same address proves that the animated icon went back to the pool and was handed out
    // again. Without that, the checks of scale and rotation would say nothing about the reset.
    ASSERT_EQ(&spawner.CreatePoolItemVisual(ItemVisualType::Gem), &icon);
    EXPECT_EQ(icon.Node().LocalScale(), Vec3(1));
    EXPECT_EQ(icon.Node().Rotation(), Quat());
}

TEST_F(Hud, AVideoNeedsNoCallbackWhetherOrNotThereIsOne) {
    Player.Ready();
    for (const bool fill : {true, false}) {
        Player.Native().Ads.Fill = fill;
        Core().InterstitialsController->ShowAvailableRewarded(AdPlaceIds::RewardedHardPlaceId, {});
        Player.Wait(8);
        // Calls add up over both passes, so the total stays at 1: with no ad to fill the request,
        // the native side is not asked to show one.
        EXPECT_EQ(Player.Calls("showRewarded").size(), 1u);
    }
}

TEST_F(Hud, ARefusedAdBreakClosesAndPaysNothing) {
    StartWith(100, 0, "variants");
    Player.Native().Ads.Refuse = true;
    const auto isOnBreak = [&] { return Player.See().HasWindow("AdBreakPanel"); };
    // Looking once a second catches the panel soon after it appears, while its countdown still
    // runs, which the next check needs.
    for (int second = 0; second < 240 && !isOnBreak(); ++second)
        Player.Wait(1);
    ASSERT_TRUE(isOnBreak());
    EXPECT_FALSE(Core().InterstitialsController->CompletedStickerBook()) << "One countdown at a time";
    EXPECT_TRUE(Player.WaitUntil(std::not_fn(isOnBreak), 5));
    EXPECT_EQ(Count(Hard), 0);
    EXPECT_EQ(Core().InterstitialsController->InterstitialShownCount(), 0);
}

TEST_F(Hud, EverySavePointOutlivesAKill) {
    StartWith(100, 0);
    const std::function<void()> savePoints[] = {[&] { Player.Pause(); }, [&] { Restart(); }, [&] { Player.Quit(); }};
    for (int gems = 0; const auto& reach : savePoints) {
        Pay(Hard, 7);
        reach();
        // A quit player is no longer running, so the kill applies to the other two save points.
        if (Player.IsRunning())
            Player.Kill();
        Player.Relaunch();
        Player.Ready();
        // The sum is carried from one launch to the next, so the expected counts are 7, 14 and 21.
        EXPECT_EQ(Count(Hard), gems += 7);
    }
}

TEST_F(Hud, RestartsInTheMiddleOfPayoutsAndAdsLeaveNothingBehind) {
    constexpr int Restarts = 100;
    constexpr int RestartsPerAd = 25;
    // Tables and the allocator's caches settle at some 20 KB more; a kilobyte kept by each restart would show.
    constexpr int HeapSlackBytes = 64 << 10;
    StartWith(0, 0);
    // The baseline is taken after a restart, so the nodes are counted in the same state as at the
    // end of the loop.
    Restart();
    const int nodes = Player.Stats().Nodes;
    std::int64_t warmHeap = 0;
    for (int i = 0; i < Restarts; ++i) {
        // The first 25 rounds warm the heap up. Over the 75 that follow, a kilobyte kept by each
        // would come to 75 KB, above the slack of 64 KB.
        if (i == RestartsPerAd)
            warmHeap = drive::HeapBytes();
        Pay(Hard, 30);
        // This picks rounds 1, 26, 51 and 76, which gives the four videos expected below.
        if (i % RestartsPerAd == 1) {
            OpenEnergyPopup();
            Player.Press("Video");
        }
        // Running 0 to 3 frames lets the restart strike at different moments of the payout and the
        // ad.
        Player.RunFrames(i % 4);
        Restart();
    }
    EXPECT_LT(drive::HeapBytes() - warmHeap, HeapSlackBytes);
    EXPECT_EQ(Player.Stats().Nodes, nodes);
    EXPECT_EQ(Count(Hard), 30 * Restarts);
    EXPECT_EQ(std::ssize(Player.Calls("showRewarded")), Restarts / RestartsPerAd);
    // The extra one matches the restart made before the loop.
    EXPECT_EQ(std::ssize(Player.Events("user_activity")), Restarts + 1);
}

TEST_F(Hud, TheVibrationSwitchIsRemembered) {
    Player.Ready();
    EXPECT_FALSE(Haptic::Active());
    Player.Press("Settings");
    Player.Wait(0.4);
    Player.Press("Vibration");
    Player.Relaunch();
    Player.Ready();
    EXPECT_TRUE(Haptic::Active());
}

TEST_F(Hud, ABookThatFailsOrIsLeftEarlyGivesTheBoardBack) {
    Player.Ready();
    int tries = 0;
    // The factory throws whenever the book is asked for. Three tries in the end show that a
    // failure is not remembered: the next opening calls it again.
    Game().StickerBookContainerReference = {"Broken", [&](SceneNode&) -> StickerBookContainerBase& {
                                                ++tries;
                                                throw std::runtime_error("No book");
                                            }};
    const Action leave{Core(), [] { Game().EnterState<GameState>(); }};
    // The empty callback comes twice to show that a second failure ends like the first; the last
    // callback also enters the board's state itself.
    for (const Action& onOpened : {Action(), Action(), leave}) {
        Game().OpenStickerBook(nullptr, BookStateType::StickingStickers, onOpened);
        Player.Wait(1);
        EXPECT_EQ(Player.See().Screen, "MergeGame");
        EXPECT_FALSE(Game().UIHolder->LoadingController->IsLoading());
    }
    EXPECT_EQ(tries, 3);
}

TEST_F(Hud, ABookWhoseScreenIsGoneBeforeItIsReadyStaysShut) {
    Player.Ready();
    const std::function<void()> waysOut[] = {[] { Game().RestartGame({}); }, [] { Game().EnterState<GameState>(); }};
    for (const auto& leave : waysOut) {
        // The callback takes the screen away just as the book reports that it has opened, so the
        // book must notice this and stay hidden.
        Game().OpenStickerBook(Game().LevelsProvider->CurrentLevel(), BookStateType::StickingStickers, {Core(), leave});
        Player.Wait(2);
        EXPECT_EQ(Player.See().Screen, "MergeGame");
        EXPECT_TRUE(Player.See().Button("Card Ocean"));
        EXPECT_FALSE(Game().UIHolder->LoadingController->IsLoading());
        // After a way out there may be no book at all, which is as good as an inactive one.
        const auto book = Game().GetStickerBook();
        EXPECT_FALSE(book && book->Node().IsActiveInHierarchy());
    }
}

TEST_F(Hud, WithNoScreenNothingCanBeDraggedAndFramesGoOn) {
    // A type local to this test cannot be known to the game as a state, so entering it leaves no
    // screen at all.
    struct Unregistered {};
    Player.Ready();
    Game().EnterState<Unregistered>();
    Player.Drag({540, 900}, {300, 900});
    EXPECT_FALSE(Game().IsDragAllowed());
    EXPECT_TRUE(Game().GetActualStickers().empty());
    EXPECT_FALSE(Game().GetActualStickerBook());
    // A restart brings the board back, and dragging with it.
    Restart();
    EXPECT_TRUE(Game().IsDragAllowed());
}

} // namespace
} // namespace game
