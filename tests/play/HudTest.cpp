#include <gtest/gtest.h>

#include "drive/Staging.h"
#include "game/common/Haptic.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/screens/GameState.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "host/native/NativeSettings.h"

namespace game {
namespace {

using drive::Core;
constexpr auto Energy = ItemResourceType::Energy;
constexpr auto Hard = ItemResourceType::Hard;

class Hud : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(Player.Errors(), 0); }

    void StartWith(int energy, int gems, const char* remote = "none") {
        Player.Ready();
        Player.Options().Host.Remote = remote;
        drive::RelaunchWithSave(Player, [=](CoreProperties& save) {
            save.EnergyCount = energy;
            save.GemCount = gems;
        });
    }

    void OpenEnergyPopup() {
        Player.Press("Energy");
        Player.Wait(0.7);
    }

    void Restart() {
        const int loads = CoreContainer::CountSceneLoaded();
        Game().RestartGame({});
        ASSERT_TRUE(Player.WaitUntil([&] { return CoreContainer::CountSceneLoaded() > loads; }));
        Player.Ready();
    }

    static GameManager& Game() { return *Core().GameManager; }
    static ItemResource& Held(ItemResourceType type) { return (*Game().ItemResourceManager)[type]; }
    static int Count(ItemResourceType type) { return Held(type).ActualCount(); }
    static void Pay(ItemResourceType type, int count, Action onLanded = {}) {
        Game().UIHolder->ItemVisualSpawner->CreateItemsVisual(type, count, {540, 900}, {}, onLanded);
    }

    drive::Driver Player{{.Host = {.Remote = "none"}}};
};

TEST_F(Hud, EnergyRefillsInPlayWhilePausedAndWhileClosedUpToItsCapacity) {
    StartWith(90, 0);
    Player.Native().Ads.Fill = false; // The pause of an ad counts twice for the running unit.
    EXPECT_EQ(Count(Energy), 90);
    Player.Wait(2.5);
    EXPECT_TRUE(Player.See().Shows("01:57"));
    Player.Wait(116);
    EXPECT_EQ(Count(Energy), 90);
    Player.Wait(2);
    EXPECT_EQ(Count(Energy), 91);
    Player.Away(245);
    Player.Wait(0.5);
    EXPECT_EQ(Count(Energy), 94) << "The running unit ends by the clock, and the pause is paid on top";

    Player.Quit();
    Player.Clock().ShiftWallClock(370);
    Player.Relaunch();
    Player.Ready();
    EXPECT_EQ(Count(Energy), 97);

    Player.Away(86400);
    Player.Wait(0.5);
    EXPECT_EQ(Count(Energy), 100);
    EXPECT_TRUE(Player.See().Shows("MAX"));
}

TEST_F(Hud, AClockSetBackOrANewZoneNeitherTakesNorGivesEnergy) {
    StartWith(10, 0);
    Player.Pause();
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
    EXPECT_EQ(landed, 25);

    Pay(ItemResourceType::Tomato, 4, {Core(), [&] { ++landed; }});
    EXPECT_EQ(Held(ItemResourceType::Tomato).VisualCount(), 4) << "A reward with no icon lands at once";
    EXPECT_EQ(landed, 26);
    Pay(Hard, -5);
    EXPECT_EQ(Count(Hard), 60);
}

TEST_F(Hud, TheEnergyPopupSellsForGemsAndPaysOnlyForAWatchedVideo) {
    StartWith(0, 70);
    Player.Press("Energy");
    Player.Wait(0.35);
    Player.Press("Close");
    EXPECT_TRUE(Player.See().HasWindow("GetMoreEnergyPanel"));
    Player.Wait(0.4);

    for (const bool skipped : {true, false}) {
        Player.Native().Ads.CloseEarly = skipped;
        Player.Press("Video");
        Player.Wait(8);
        EXPECT_EQ(Count(Energy), skipped ? 0 : 25);
        EXPECT_TRUE(Player.See().Windows.empty());
        OpenEnergyPopup();
    }
    Player.Press("Buy");
    EXPECT_EQ(Count(Energy), 125);
    EXPECT_EQ(Count(Hard), 20);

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
    EXPECT_EQ(Count(Hard), 13);
    EXPECT_FALSE(Player.See().HasWindow("AdBreakPanel"));
}

TEST_F(Hud, EverySavePointOutlivesAKill) {
    StartWith(100, 0);
    const std::function<void()> savePoints[] = {[&] { Player.Pause(); }, [&] { Restart(); }, [&] { Player.Quit(); }};
    for (int gems = 0; const auto& reach : savePoints) {
        Pay(Hard, 7);
        reach();
        if (Player.IsRunning())
            Player.Kill();
        Player.Relaunch();
        Player.Ready();
        EXPECT_EQ(Count(Hard), gems += 7);
    }
}

TEST_F(Hud, RestartsInTheMiddleOfPayoutsAndAdsLeaveNothingBehind) {
    constexpr int Restarts = 100;
    StartWith(100, 0);
    Restart();
    const int nodes = Player.Stats().Nodes;
    for (int i = 0; i < Restarts; ++i) {
        Pay(Hard, 30);
        if (i % 25 == 1)
            Core().InterstitialsController->ShowAvailableRewarded(AdPlaceIds::RewardedHardPlaceId,
                                                                  {Core(), [](bool) {}});
        Player.RunFrames(i % 4);
        Restart();
    }
    EXPECT_EQ(Count(Hard), 30 * Restarts);
    EXPECT_EQ(Player.Stats().Nodes, nodes);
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
    Game().StickerBookContainerReference = {"Broken", [&](SceneNode&) -> StickerBookContainerBase& {
                                                ++tries;
                                                throw std::runtime_error("No book");
                                            }};
    const Action leave{Core(), [] { Game().EnterState<GameState>(); }};
    for (const Action& onOpened : {Action(), Action(), leave}) {
        Game().OpenStickerBook(nullptr, BookStateType::StickingStickers, onOpened);
        Player.Wait(1);
        EXPECT_EQ(Player.See().Screen, "MergeGame");
        EXPECT_FALSE(Game().UIHolder->LoadingController->IsLoading());
    }
    EXPECT_EQ(tries, 3);
}

} // namespace
} // namespace game
