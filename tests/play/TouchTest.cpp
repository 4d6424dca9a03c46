#include <gmock/gmock.h>

#include "drive/GameProbe.h"
#include "drive/Staging.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "game/board/geometry/BordersController.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/ropes/LockedSticker.h"
#include "game/board/ropes/RopeController.h"
#include "game/collections/catalog/CatalogView.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/placements/AdPlaceIds.h"
#include "game/sdk/rii/YebKitRiiPopup.h"
#include "game/shop/offers/OfferPopups.h"
#include "host/GameHost.h"
#include "host/native/NativeSettings.h"

// A window takes the touches that land on it: nothing that it covers hears them, be it a button, a level card or an
// item on the board.
namespace {

using namespace game;

class TouchTest : public testing::Test {
protected:
    ~TouchTest() override { EXPECT_EQ(Player.Errors(), 0); }

    static CoreContainer& Core() { return drive::Core(); }
    static int ItemsOnBoard() {
        return static_cast<int>(Core().GameManager->ItemManager->FieldObjectHolder->AllFieldObjects().size());
    }

    /// Taps a grid over the whole screen, missing the buttons that can be seen, and expects that nothing has changed:
    /// the same windows open, the same items on the board, the same save.
    void TapAllOverButTheButtons(const std::string& where) {
        const drive::View before = Player.See();
        const std::string save = Player.Save().Dump();
        const int items = ItemsOnBoard();
        const Vec2 screen = Screen::Size();
        const auto onAButton = [&](Vec2 point) {
            return std::ranges::any_of(before.Buttons, [&](const drive::SeenButton& button) {
                return glm::all(glm::lessThan(glm::abs(point - button.Centre), button.Size / 2.0f + 20.0f));
            });
        };
        int taps = 0;
        for (float y = 60; y < screen.y; y += 150)
            for (float x = 60; x < screen.x; x += 160)
                if (!onAButton({x, y})) {
                    Player.Tap({x, y});
                    ++taps;
                }
        Player.Wait(1);
        const drive::View after = Player.See();
        EXPECT_GT(taps, 30) << where;
        EXPECT_EQ(after.Windows, before.Windows) << where;
        EXPECT_EQ(ItemsOnBoard(), items) << where;
        EXPECT_TRUE(Player.Save().Dump() == save) << "The save changed under " << where;
    }

    drive::Driver Player{{.Host = {.Remote = "everything-on"}}};
};

// What lies under the pack scene and the album can neither be seen by the driver nor be reached by a finger.
TEST_F(TouchTest, TapsAllOverTheAlbumReachNothingBeneathInEitherView) {
    drive::RelaunchWithLevelsCompleted(Player, 4, [](CoreProperties& save) {
        save.CollectionsProperties.CollectionTutorialStage = 6;
        save.CollectionsProperties.MergesToNextPack = 40;
        save.CollectionsProperties.GetOrCreate("Default", DateTime::UtcNow());
    });
    Player.Wait(1);
    const drive::View board = Player.See();
    Player.Press("Sticker Album");
    Player.Wait(1.5);
    const drive::View pack = Player.See();
    for (const drive::SeenText& text : board.Texts)
        EXPECT_FALSE(pack.Shows(text.Text)) << text.Text;
    EXPECT_THAT(pack.Buttons, testing::Each(testing::Field(&drive::SeenButton::Name, "Tap")));
    for (int i = 0; i < 12 && Player.See().Button("Tap"); ++i) {
        Player.Press("Tap");
        Player.Wait(1.5);
    }
    ASSERT_TRUE(Player.WaitUntil([&] { return Player.See().HasWindow("CatalogView"); }, 10)) << "The pack leads on";
    Player.Wait(1.5);
    const drive::View catalog = Player.See();
    ASSERT_EQ(catalog.Windows, std::vector<std::string>{"CatalogView"});
    EXPECT_FALSE(catalog.Button("Farm")) << "The HUD lies beneath the album";
    TapAllOverButTheButtons("the catalogue");

    Player.Press("Set");
    Player.Wait(1.5);
    ASSERT_NE(Core().GameManager->UIHolder->PopupManager->CatalogView->CurrentSet(), nullptr);
    EXPECT_FALSE(Player.See().Shows("Levels to unlock"));
    TapAllOverButTheButtons("a set");
}

// The case that was seen: a locked card of the treasure trail over a colour sphere opened the sphere's popup on top of
// the trail. Whatever popup lies over them, the items beneath hear nothing of a tap on it.
TEST_F(TouchTest, ATapOnAPopupOverTheBoardsItemsTouchesNoneOfThem) {
    Player.Options().Host.Remote = "none";
    drive::RelaunchWithLevelsCompleted(Player, 9);
    ItemManager& items = *Core().GameManager->ItemManager;
    const Ref<FieldObject> placed[] = {items.SpawnItem({.Type = ItemType::ColorSphere}),
                                       items.SpawnItem({.Type = ItemType::LootBoxHard}),
                                       items.SpawnItem({.Type = ItemType::EnergySticker, .IsBubble = true})};
    Player.Wait(4);
    const struct {
        const char* Button;
        const char* Window;
    } popups[] = {{"TreasureTrail", "TreasureTrailOfferPopup"}, {"Settings", "SettingsPanel"}};
    for (const auto& popup : popups) {
        Player.Press(popup.Button);
        Player.Wait(1);
        ASSERT_TRUE(Player.See().HasWindow(popup.Window)) << popup.Window;
        const drive::View before = Player.See();
        int covered = 0;
        for (const Ref<FieldObject>& item : placed) {
            const Vec2 point = Core().Camera->WorldToScreen(item->Position());
            if (!Pointers::UiAt(point))
                continue;
            ++covered;
            Player.Tap(drive::FlipY(point));
            Player.Wait(0.5);
        }
        EXPECT_EQ(covered, 3) << popup.Window;
        EXPECT_EQ(Player.See().Windows, before.Windows) << popup.Window;
        for (const Ref<FieldObject>& item : placed)
            EXPECT_TRUE(item) << popup.Window;
        Player.Press("Close");
        Player.Wait(1);
    }
}

// An item's popup leaves the HUD free, so a window can be opened beside it: that window comes over it, and what it
// covers of the popup is out of sight and reach until it closes.
TEST_F(TouchTest, AWindowOpenedBesideAnItemsPopupLiesOverIt) {
    Player.Options().Host.Remote = "none";
    drive::RelaunchWithLevelsCompleted(Player, 9);
    const Ref<FieldObject> bubble =
        Core().GameManager->ItemManager->SpawnItem({.Type = ItemType::EnergySticker, .IsBubble = true});
    Player.Wait(4);
    const struct {
        const char* Button;
        const char* Window;
    } windows[] = {{"Settings", "SettingsPanel"}, {"Gems", "StoreWindow"}};
    for (const auto& window : windows) {
        const drive::View board = Player.See();
        Player.Tap(drive::FlipY(Core().Camera->WorldToScreen(bubble->Position())));
        Player.Wait(1);
        ASSERT_TRUE(Player.See().HasWindow("BlockedBubblePopup"));
        std::vector<drive::SeenButton> offered;
        for (const drive::SeenButton& button : Player.See().Buttons)
            if (!board.Button(button.Name))
                offered.push_back(button);
        ASSERT_GE(offered.size(), 2u) << "Its close button and its offers";
        Player.Press(window.Button);
        Player.Wait(1);
        ASSERT_TRUE(Player.See().HasWindow(window.Window)) << window.Window;
        const std::string save = Player.Save().Dump();
        for (const drive::SeenButton& button : offered) {
            const auto there = [&](const drive::SeenButton& seen) { return seen.Centre == button.Centre; };
            EXPECT_FALSE(std::ranges::any_of(Player.See().Buttons, there))
                << button.Name << " shows over " << window.Window;
            Player.Tap(button.Centre);
            Player.Wait(0.5);
        }
        EXPECT_TRUE(Player.See().HasWindow(window.Window)) << window.Window;
        EXPECT_TRUE(bubble) << window.Window;
        EXPECT_TRUE(Player.Save().Dump() == save) << "The save changed under " << window.Window;
        Player.Press("Close");
        Player.Wait(1);
        EXPECT_EQ(Player.See().Windows, std::vector<std::string>{"BlockedBubblePopup"}) << "It was there all along";
        Player.Press("Close");
        Player.Wait(1);
    }
}

// The no-ads offer opens by itself after an ad, whatever window is open: it comes over the album, and its close button
// is the one a finger finds.
TEST_F(TouchTest, AWindowThatOpensByItselfComesOverTheOneOpenAlready) {
    drive::RelaunchWithLevelsCompleted(Player, 4, [](CoreProperties& save) {
        save.CollectionsProperties.CollectionTutorialStage = 6;
        save.CollectionsProperties.MergesToNextPack = 0;
        save.CollectionsProperties.GetOrCreate("Default", DateTime::UtcNow());
    });
    Player.Press("Sticker Album");
    ASSERT_TRUE(Player.WaitUntil([&] { return Player.See().HasWindow("CatalogView"); }, 3));
    const OverlayWindow& offer = *Core().GameManager->UIHolder->NoAdsOfferPanel;
    ASSERT_TRUE(Player.WaitUntil([&] { return offer.GetPopUpState() == PopUpState::Opened; }, 120));
    Player.Wait(1);
    EXPECT_TRUE(Player.See().Shows("Ads still show")) << "The offer lies beneath the album";
    Player.Press("Close");
    Player.Wait(1);
    EXPECT_EQ(Player.See().Windows, std::vector<std::string>{"CatalogView"});
}

// The ad card and the offer of a gift instead of an ad break cover the whole game, which waits for them: nothing
// beneath can be seen or reached, neither the album's hand nor a button of the HUD, and all of it is there again once
// they and the window that may follow have gone.
TEST_F(TouchTest, NothingBeneathTheAdCardOrTheGiftInsteadIsSeenUntilTheyGo) {
    drive::RelaunchWithLevelsCompleted(Player, 6);
    Player.Wait(2);
    const drive::View board = Player.See();
    ASSERT_EQ(board.Hands.size(), 1u) << "The album's hand";
    ASSERT_TRUE(board.Button("Sticker Album"));
    const auto card = [&] { return Player.Host().Native().IsCoveringGame(); };
    const struct {
        const char* Name;
        std::function<void()> Show;
        std::function<bool()> Covers;
    } covers[] = {
        {"an ad break", [&] { Player.Away(200); }, card},
        {"a video", [] { YebKit::showRewarded(AdPlaceIds::RewardedHardPlaceId, {}); }, card},
        {"a gift instead of an ad break",
         [&] {
             Player.Native().Rii = {.Enabled = true, .Full = true};
             Player.Away(200);
         },
         YebKitRiiPopup::IsShowing},
    };
    for (const auto& cover : covers) {
        cover.Show();
        ASSERT_TRUE(Player.WaitUntil(cover.Covers, 120)) << cover.Name;
        Player.Wait(0.5);
        const drive::View covered = Player.See();
        EXPECT_TRUE(covered.Hands.empty()) << cover.Name;
        for (const drive::SeenButton& button : covered.Buttons)
            EXPECT_FALSE(board.Button(button.Name)) << cover.Name << ": " << button.Name;
        for (const drive::SeenText& text : covered.Texts)
            EXPECT_FALSE(std::ranges::count(board.Texts, text.Text, &drive::SeenText::Text))
                << cover.Name << ": " << text.Text;

        Player.Native().Rii.Enabled = false;
        if (covered.Button("Watch"))
            Player.Press("Close");
        ASSERT_TRUE(Player.WaitUntil([&] { return !card() && !YebKitRiiPopup::IsShowing(); }, 60)) << cover.Name;
        Player.Wait(1);
        for (int i = 0; i < 3 && !Player.See().Windows.empty(); ++i) {
            Player.Press("Close");
            Player.Wait(1);
        }
        const drive::View after = Player.See();
        EXPECT_EQ(after.Hands.size(), 1u) << "After " << cover.Name;
        EXPECT_TRUE(after.Button("Sticker Album")) << "After " << cover.Name;
    }
}

// The energy window lifts the farm's button over its dimmer, as another way to spend the wait. A window that opens over
// it, as the no-ads offer after an ad does, covers that button too: it lay bright over the offer, where a tap on it
// left for the farm with both windows open.
TEST_F(TouchTest, AWindowOverTheEnergyWindowCoversTheFarmButtonThatItLifts) {
    drive::RelaunchWithLevelsCompleted(Player, 6, [](CoreProperties& save) { save.EnergyCount = 0; });
    Player.Press("Energy");
    Player.Wait(1);
    const drive::View lifted = Player.See();
    ASSERT_TRUE(lifted.HasWindow("GetMoreEnergyPanel"));
    const drive::SeenButton* farm = lifted.Button("Farm");
    ASSERT_TRUE(farm) << "Lifted over the energy window";
    const Vec2 farmAt = farm->Centre;
    const OverlayWindow& offer = *Core().GameManager->UIHolder->NoAdsOfferPanel;
    ASSERT_TRUE(Player.WaitUntil([&] { return offer.GetPopUpState() == PopUpState::Opened; }, 120));
    Player.Wait(1);
    const drive::View covered = Player.See();
    EXPECT_FALSE(covered.Button("Farm"));
    Player.Tap(farmAt);
    Player.Wait(1);
    EXPECT_EQ(Player.See().Windows, covered.Windows);
    EXPECT_EQ(Player.See().Screen, covered.Screen);

    Player.Press("Close");
    Player.Wait(1);
    EXPECT_EQ(Player.See().Windows, std::vector<std::string>{"GetMoreEnergyPanel"});
    EXPECT_TRUE(Player.See().Button("Farm")) << "Over the energy window again";
}

// The walls look at the side buttons again only when something there may have changed: a column that grows or moves,
// with nothing shown or hidden, still takes its wall along at the next frame.
TEST_F(TouchTest, AColumnsWallFollowsItWhenItGrowsOrMoves) {
    Player.Ready();
    const BordersController& borders = *Core().GameManager->BordersController;
    const std::vector<Ref<RectTransform>> columns = borders.ColumnsKeptClear();
    const auto shown = std::ranges::find_if(columns, [](const Ref<RectTransform>& column) {
        return column->Node().IsActiveInHierarchy() && column->Height() > 100;
    });
    ASSERT_NE(shown, columns.end());
    RectTransform& column = **shown;
    const bool onLeft = column.ScreenPoint().x < Screen::Size().x / 2;
    // How far the wall stands toward the middle, at a point behind the column.
    const auto inner = [&](Vec3 behind) {
        const float x = borders.ClearOfColumns(behind, 0).x;
        return onLeft ? x : -x;
    };
    const float toMiddle = onLeft ? 60.0f : -60.0f;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"grows", [&] { column.SetSizeDelta(column.SizeDelta() + Vec2(120, 0)); }},
        {"moves", [&] { column.SetAnchoredPosition(column.AnchoredPosition() + Vec2(toMiddle, 0)); }},
    };
    Player.Wait(2);
    for (const auto& [name, change] : changes) {
        const Vec3 behind = Core().Camera->ScreenToWorld(column.ScreenPoint());
        const float before = inner(behind);
        const std::uint64_t shape = Stage::Get().Reshapes();
        change();
        Player.RunFrames(1);
        EXPECT_EQ(Stage::Get().Reshapes(), shape) << "Nothing was shown or hidden as the column " << name;
        EXPECT_GT(inner(behind), before + 0.1f) << "The column " << name;
    }
}

// With the upper rope whole the pile lies high on it, between the columns of side buttons and up toward the boosters:
// the rope of the first level of the window hangs at 0.45 of the screen after 17 levels, and at 0.55, behind the
// columns, after 22. However quickly and often the card is tapped, none of it may lie behind a button or what hangs
// from one, as a tag, on the short screen or the tall one, and nor may what hangs on the rope, which keeps clear of the
// padlock as well: what would not fit waits on the card.
TEST_F(TouchTest, OnARopeLevelThePileStaysClearOfTheHud) {
    // A new game each time: the level's ropes are spawned once in a play-through.
    Player.Kill();
    for (const int levels : {17, 22})
        for (const int height : {1920, 2400}) {
            SCOPED_TRACE(fmt::format("{} levels, {} high", levels, height));
            drive::Driver player{{.Host = {.Remote = "everything-on", .Size = {1080, height}, .Notch = height > 1920}}};
            drive::RelaunchWithLevelsCompleted(
                player, levels, [](CoreProperties& save) { save.DevCheatsProperties.IsCardReloadsDisabled = true; });
            const FieldObjectHolder& board = *Core().GameManager->ItemManager->FieldObjectHolder;
            ASSERT_EQ(board.MaxCountStickersInField(), levels == 17 ? 35 : 30) << "The upper rope is whole";
            for (int tap = 0; tap < 30; ++tap) {
                const drive::View view = player.See();
                const auto card = std::ranges::find_if(
                    view.Buttons, [](const drive::SeenButton& button) { return button.Name.starts_with("Card "); });
                ASSERT_NE(card, view.Buttons.end());
                player.Tap(card->Centre);
                player.Wait(0.25);
            }
            player.Wait(4);

            EXPECT_THAT(drive::GameProbe::PileUnderSideButtons(), testing::IsEmpty());
            for (const Ref<RopeController>& rope : board.Select<RopeController>()) {
                const auto* padlock = rope->Node().FindChild("Lock")->FindInChildren<SpriteRenderer>();
                if (!padlock->Node().IsActiveInHierarchy())
                    continue;
                for (const Ref<LockedSticker>& locked : rope->Node().FindAllInChildren<LockedSticker>())
                    EXPECT_FALSE(locked->Glass().Overlaps(padlock->Bounds()))
                        << "A padlock covers the glass of a reward";
            }
            int stickers = 0;
            for (const Ref<FieldObject>& item : board.AllFieldObjects()) {
                if (item->ItemType != ItemType::RegularSticker)
                    continue;
                ++stickers;
                const Ref<SceneNode> front = Pointers::UiAt(Core().Camera->WorldToScreen(item->Position()));
                EXPECT_FALSE(front) << "The HUD's " << front->Name() << " covers a sticker";
            }
            EXPECT_GE(stickers, 6) << "The card gives what there is room for";
            EXPECT_EQ(player.Errors(), 0);
        }
}

// A relaunch on a rope level drops every sticker of the board in again at once, over the whole width, and much of it
// lands on the roofs of the columns and slides toward the gap between them, where some may wedge: they hung there out
// of sight behind the top of the screen, over an empty gap, and the card refused to give more for a pile that reached
// up to the boosters. The launches here each wedged some; whatever wedges is let down, and the pile has no gap in it.
TEST_F(TouchTest, WhatWedgesBetweenTheColumnsIsLetDownIntoThePile) {
    Player.Kill();
    for (const auto& [height, seed] : {std::pair{1920, 5}, {1920, 8}, {2400, 7}}) {
        SCOPED_TRACE(fmt::format("{} high, seed {}", height, seed));
        drive::Driver player{{.Host = {.Remote = "everything-on", .Size = {1080, height}, .Notch = height > 1920},
                              .Seed = static_cast<std::uint64_t>(seed)}};
        drive::RelaunchWithLevelsCompleted(player, 22);
        const LevelCyclicId level = Core().GameManager->LevelsProvider->CurrentLevel()->Id();
        drive::RelaunchWithSave(player, [&](CoreProperties& save) {
            for (int i = 0; i < 14; ++i)
                save.GameField.StickersInField.push_back({{StickerType::Regular, level, i % 12, 0}, {}});
        });
        player.Wait(6);

        float tops = std::numeric_limits<float>::max();
        for (const Ref<RectTransform>& column : Core().GameManager->BordersController->ColumnsKeptClear())
            if (column->Node().IsActiveInHierarchy())
                tops = std::min(tops, Core().Camera->ScreenToWorld(column->ScreenRect().Max).y);
        std::vector<float> heights;
        for (const Ref<FieldObject>& item : Core().GameManager->ItemManager->FieldObjectHolder->AllFieldObjects())
            if (item->ItemType != ItemType::Rope)
                heights.push_back(item->Position().y);
        std::ranges::sort(heights);
        ASSERT_GE(heights.size(), 14u);
        for (std::size_t i = 1; i < heights.size(); ++i)
            EXPECT_FALSE(heights[i] > tops && heights[i] - heights[i - 1] > 3)
                << "A sticker hangs above the columns over a gap, at " << heights[i];
        EXPECT_EQ(player.Errors(), 0);
    }
}

} // namespace
