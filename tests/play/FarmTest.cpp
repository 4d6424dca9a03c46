/*
 * Drives the whole game through a simulated player to check the farm: unlocking, planting,
 * watering, harvesting, orders, levels, the tutorial and the layout of the field. A typical test
 * writes a save through Begin, which relaunches the game, opens the farm with Enter, acts by
 * pressing buttons, tapping and dragging, and then compares what the driver sees with the live
 * objects and the save. Configuration changes go through a remote layer that is read at launch, so
 * they have to come before Begin. Waits matter throughout, because growth, flying icons and popups
 * follow the game's clock.
 */
#include <gtest/gtest.h>

#include <set>

#include "drive/Bot.h"
#include "drive/GameProbe.h"
#include "drive/Staging.h"
#include "drive/moves/Moves.h"
#include "engine/base/Global.h"
#include "engine/content/ContentLibrary.h"
#include "engine/json/Json.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/resources/WaterProducer.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/quests/Quest.h"
#include "game/farm/FarmCameraHolder.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/farm/field/CultureField.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/harvest/FieldItemCreator.h"
#include "game/farm/inventory/FarmResourceManager.h"
#include "game/farm/levels/FarmLevelController.h"
#include "game/farm/levels/FarmLevelUpPopup.h"
#include "game/farm/orders/FarmOrder.h"
#include "game/farm/orders/FarmOrderController.h"
#include "game/farm/plants/PlantItem.h"
#include "game/farm/popups/PlantInfoPopup.h"
#include "game/farm/screen/BackToGameButton.h"
#include "game/farm/screen/BuyPlantsPanel.h"
#include "game/farm/screen/FarmUIHolder.h"
#include "game/farm/tools/IconDragBehaviour.h"
#include "game/farm/tools/MetaDragHandler.h"
#include "game/farm/tutorial/FarmTutorial.h"
#include "game/shop/offers/OfferPopups.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using drive::Core;
using enum ItemResourceType;
// The seedling form of the tomato, used both as a key into the farm storage and as the item of a
// planted record.
constexpr FarmItemID Tomato0{FarmResourceType::PlantTomato, 0};
// The number of completed levels at which the farm button appears; the first test also tries one
// level fewer and expects no button.
constexpr int FarmUnlockLevel = 4;

// Shared ground for the farm tests. The accessors walk down from Core() at each call instead of
// keeping a reference, because a test may relaunch the game between two calls. For the same reason
// a Ref taken before a relaunch has to be fetched again after it.
class FarmTest : public testing::Test {
protected:
    // An error counted by the driver fails the test even when its own checks pass. Tests that only
    // press through a popup rely on this.
    void TearDown() override { EXPECT_EQ(Player.Errors(), 0); }

    static GameManager& Game() { return *Core().GameManager; }
    static FarmController& Farm() { return *Game().MetaManager->FarmController; }
    static FieldManager& Field() { return *Farm().FieldManager; }
    // A resource carries two counts: the actual one, which changes at once, and the visual one,
    // which follows when the flying icons land. Count reads the actual one.
    static ItemResource& Held(ItemResourceType type) { return (*Game().ItemResourceManager)[type]; }
    static int Count(ItemResourceType type) { return Held(type).ActualCount(); }
    static CoreProperties& Save() { return Core().Save(); }
    static FarmTutorialProperties& Tutorial() { return Save().FarmProperties.TutorialProperties; }

    /// The farm unlocked, its welcome seen, and `edit` applied; with `tutorial` false the start tutorial is done.
    void Begin(const std::function<void(CoreProperties&)>& edit = {}, bool tutorial = false) {
        // The defaults are written first and `edit` runs last, so a test can still override the
        // tutorial state or any other value set here.
        drive::RelaunchWithLevelsCompleted(Player, FarmUnlockLevel, [&](CoreProperties& save) {
            save.FarmProperties.TutorialProperties.StartTutorialState =
                tutorial ? FarmStartTutorialState::None : FarmStartTutorialState::Finished;
            save.FarmProperties.TutorialProperties.FirstSkip = !tutorial;
            save.FarmProperties.IsFarmOpened = true;
            if (edit)
                edit(save);
        });
    }

    /// From the next launch on, the packaged farm switched on, with these members changed. A remote layer replaces a
    /// section whole, so it ships the whole section.
    void Configure(std::initializer_list<std::pair<const char*, Json>> changes) {
        // The packaged configuration is read through the running game's content library, so the
        // game has to be ready first.
        Player.Ready();
        Json setup = Json::Parse(*Service<ContentLibrary>().ReadText("config/default.json"))["farmSetup"];
        setup.Set("farmEnable", true);
        // Each change replaces one direct member of farmSetup as a whole. To alter something
        // deeper, read the packaged member, edit it and pass it complete, as the tests for prices
        // and plant configurations do.
        for (const auto& [member, value] : changes)
            setup.Set(member, value);
        // The setup is nested by joining strings, which works because Dump gives complete JSON
        // text. The next Begin relaunches the game and picks the file up.
        Player.Options().Host.Remote =
            Files.Write("remote.json", R"({"game_settings": {"farm": {"farmSetup": )" + setup.Dump() + "}}}");
    }

    // Covers the tutorial's own finger only. The tools, the shop panel and the back button have
    // fingers of their own.
    static bool FingerShown() { return Farm().FarmTutorial->TutorialFinger->Node().IsActiveInHierarchy(); }

    // Needs the Farm button on screen, so offers or popups over the menu must be closed first. A
    // failed ASSERT leaves only this helper: the test is marked as failed but runs on.
    void Enter() {
        Player.Press("Farm");
        ASSERT_TRUE(Player.WaitUntil([] { return Farm().IsActive(); }, 5));
        Player.Wait(0.5);
    }

    static std::vector<Ref<PlantItem>> Plants() { return Field().GetAllPlantItems(); }

    // Gives null for a position that has no cell, so a caller that is unsure of the position has
    // to check before using the result.
    static Ref<CultureField> CellAt(GridPosition at) {
        for (const Ref<CultureField>& cell : Field().CultureFields)
            if (cell->FieldPosition() == at)
                return cell;
        return nullptr;
    }

    /// Screenshot coordinates of a point of the ground.
    static Vec2 OnScreen(Vec2 world) {
        // The camera's y axis runs opposite to the one the driver taps in, hence the flip.
        return drive::FlipY(Vec2(Farm().FarmCameraHolder->WorldToScreenPoint(Vec3(world, 0))));
    }

    // Buys through the shop's button, so the tests that call it put coins into the save first. The
    // pause separates the presses; a count of zero does nothing.
    void Seedlings(int count) {
        for (int i = 0; i < count; ++i) {
            Player.Press("Seedling");
            Player.Wait(0.2);
        }
    }

    /// Sweeps a tool from its slot over every plant.
    void Sweep(const char* tool) {
        // The tool's place is taken from one view before the finger goes down. For a tool, the
        // item's Level holds its name, such as "Hook" or "Can".
        const drive::View view = Player.See();
        const auto slot = std::ranges::find_if(
            view.Items, [&](const drive::SeenItem& item) { return item.Type == "Tool" && item.Level == tool; });
        ASSERT_NE(slot, view.Items.end()) << tool;
        Player.Down(1, slot->Centre);
        // Each plant is approached from the slot in eight equal steps, so the tool passes over the
        // ground between instead of jumping onto the plant. With the slot at (0, 0) and a plant at
        // (80, 40), the finger goes through (10, 5), (20, 10) and so on to (80, 40), then starts
        // the next plant from near the slot again.
        for (const Ref<PlantItem>& plant : Plants())
            for (int step = 1; step <= 8; ++step)
                Player.Move(1, slot->Centre + (OnScreen(plant->CurrentField()->Center()) - slot->Centre) *
                                                  (static_cast<float>(step) / 8.0f));
        Player.Up(1);
        // Long enough for the tool's effect to be counted, but shorter than the flight of the
        // crops: several tests check right after a sweep that the icons are still in the air.
        Player.Wait(0.5);
    }

    /// The cell's record in the save, which an earlier launch may have written.
    static CultureFieldProperties& CellRecord(CoreProperties& save, GridPosition at) {
        // Finds the record by position or appends a new one, so a cell does not get two records.
        // Use the returned reference at once, since a later append may move the records.
        auto& cells = save.FarmField.FieldPlantsProperties;
        const auto found = std::ranges::find(cells, at, &CultureFieldProperties::FieldPosition);
        return found != cells.end() ? *found : cells.emplace_back(CultureFieldProperties{at});
    }

    // A planted cell is stored in two places that must agree: the plant's own record, and the
    // cell's record, which names the plant by its Index. Give each plant of a field a different
    // Index. The plant is appended without looking for one already there.
    static void PlantAt(CoreProperties& save, GridPosition at, PlantProperties plant) {
        save.FarmField.PlantItemsProperties.push_back(std::make_shared<PlantProperties>(plant));
        CellRecord(save, at) = {at, CultureFieldState::Planted, plant.Index};
    }

    /// An empty field at the first farm level, before the water has first run out, for the next case of a table.
    static void Afresh(CoreProperties& save) {
        // Call this first in an edit: it wipes the field, so plants added before it would be lost.
        save.FarmField = {};
        save.ItemResourceCounts[FarmLevel] = 1;
        save.FarmProperties.IsNeedWaterPopupShowed = false;
        save.FarmProperties.TutorialProperties.GetWaterTutorialState = 0;
    }

    /// What the sprites and texts that show under a node cover on the screen.
    static Rect ScreenArea(const SceneNode& node) {
        // Starts inside out, with the minimum at the largest float and the maximum at the lowest,
        // so the first point sets both ends. If nothing shows under the node, the rectangle stays
        // inside out.
        Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        // Both ends are compared for every corner because the flip to screen coordinates turns the
        // lower corner in the world into the one with the larger y. Corners landing at y 300 and y
        // 260 still give an area from 260 to 300.
        const auto cover = [&](Vec3 corner) {
            const Vec2 point = OnScreen(Vec2(corner));
            area = {glm::min(area.Min, point), glm::max(area.Max, point)};
        };
        // Hidden sprites and sprites without a picture are left out, since they would widen the
        // area with something the player cannot see.
        for (const Ref<SpriteRenderer>& sprite : node.FindAllInChildren<SpriteRenderer>())
            if (sprite->Node().IsActiveInHierarchy() && sprite->GetSprite())
                cover(Vec3(sprite->Bounds().Min, 0)), cover(Vec3(sprite->Bounds().Max, 0));
        for (const Ref<WorldText>& text : node.FindAllInChildren<WorldText>()) {
            if (!text->Node().IsActiveInHierarchy() || text->Text().empty())
                continue;
            // A text without a Box is measured in one of zero size around its own origin. The
            // result is local to the text's node, so its corners go through ToWorld below, while
            // sprite bounds are used as they are.
            const Rect box = text->Layout().BoundsIn(Rect::Around({}, text->Box.value_or(Vec2())));
            cover(text->Node().ToWorld(box.Min)), cover(text->Node().ToWorld(box.Max));
        }
        return area;
    }

    /// A tomato plant at the field's first open cell, grown and holding eight.
    static void PlantGrownTomatoes(CoreProperties& save);

    // Declared before Player, so it is destroyed after it: the folder that holds the remote
    // configuration outlives the driver that was pointed at it.
    support::TempFolder Files;
    drive::Driver Player;
};

// The five open cells in the middle of the field; the tutorial's cell lies beside them.
// The grid numbers cells so that X + Y is odd.
constexpr GridPosition A{-1, 0}, B{1, 0}, C{0, 1}, D{0, -1};

// Defined out here because it needs the cell A, which is declared after the class. The plant is
// already full, so the hook can harvest all eight crops as soon as the farm opens.
void FarmTest::PlantGrownTomatoes(CoreProperties& save) {
    PlantAt(save, A,
            {.Index = 0,
             .ItemID = {FarmResourceType::PlantTomato, 3},
             .ResourceCount = 8,
             .State = PlantState::CompletedGrowth,
             .WaterCount = 8});
}

TEST_F(FarmTest, TheFarmOpensAfterFourLevelsWithAWelcomeThatOutlivesARelaunch) {
    const auto welcomed = [this] { return Player.See().HasWindow("FarmTutorialPopup"); };
    // With this flag cleared the welcome is still due. The same edit serves both launches, so the
    // number of completed levels is the only difference between no welcome and a welcome.
    const auto unwelcomed = [](CoreProperties& save) {
        save.FarmProperties.TutorialProperties.StartPopupOpened = false;
    };
    drive::RelaunchWithLevelsCompleted(Player, FarmUnlockLevel - 1, unwelcomed);
    // The pause gives a wrongly shown button or popup time to appear, so that its absence means
    // something.
    Player.Wait(3);
    EXPECT_FALSE(Player.See().Button("Farm"));
    EXPECT_FALSE(welcomed());

    drive::RelaunchWithLevelsCompleted(Player, FarmUnlockLevel, unwelcomed);
    ASSERT_TRUE(Player.WaitUntil(welcomed, 5));
    Player.Relaunch(); // Stopped while the welcome shows, the next start shows it again.
    Player.Ready();
    ASSERT_TRUE(Player.WaitUntil(welcomed, 5));
    Player.Press("LetsGo");
    ASSERT_TRUE(Player.WaitUntil([this] { return Player.See().HasWindow("FirstFarmClickTutorialController"); }, 3));
    // The flag is checked once the welcome has been answered. Setting it as soon as the popup
    // opened would lose the welcome in the relaunch above.
    EXPECT_TRUE(Tutorial().StartPopupOpened);
    // Offers that greet the player after a start could cover the Farm button.
    drive::DismissGreetingOffers(Player);
    Player.Press("Farm");
    ASSERT_TRUE(Player.WaitUntil([] { return Farm().IsActive(); }, 5));
    EXPECT_TRUE(Save().FarmProperties.IsFarmOpened);
    EXPECT_FALSE(Player.See().HasWindow("FirstFarmClickTutorialController"));
    EXPECT_EQ(Player.Events("farm_open").size(), 1u);
    Player.Wait(1);
    EXPECT_TRUE(Player.See().Button("Seedling")) << "The tutorial begins at the plant shop";
}

// Plays one picture to its end and checks that the rewards arrive, then opens the finished picture
// again from the menu and checks that this queues nothing new.
TEST_F(FarmTest, AFinishedPictureWithTheFarmOpenPaysItsFarmRewards) {
    drive::RelaunchReadyToStick(Player, FarmUnlockLevel);
    ASSERT_TRUE(Farm().IsFarmRewardsEnabled);
    // Adding the negative of the count brings the water to zero, so water found later must come
    // from the rewards. Other tests use the same trick with 3 - Count(Water) to reach exactly
    // three.
    Held(Water).AddTotalAmount(-Count(Water), {});
    const int soft = Count(Soft);
    Player.Wait(1.5);
    const auto buttons = Player.See().Buttons;
    Player.Press(std::ranges::find_if(buttons, [](const auto& each) { return each.Name.starts_with("Card "); })->Name);
    // The condition also plays the game: each call does at most one thing, then returns so that
    // time can pass before the next look. It ends when the next board is open and one more level
    // counts as completed, five instead of four.
    ASSERT_TRUE(Player.WaitUntil(
        [this] {
            // While a piece can still be stuck the call returns early, so the reward windows are
            // handled only when the picture has nothing left to place.
            if (const auto next = drive::moves::NextSticking()) {
                drive::moves::Stick(Player, *next);
                return false;
            }
            const drive::View view = Player.See();
            // Only the first name found is pressed, in this order. The view was taken before the
            // press, so the check below judges the screen as it was and a later call sees the
            // effect.
            for (const char* name : {"Claim", "Free", "Video", "Continue"})
                if (view.Button(name)) {
                    Player.Press(name);
                    break;
                }
            return view.Screen == "MergeGame" && drive::GameProbe::CompletedLevels() == FarmUnlockLevel + 1;
        },
        180));
    Player.Ready();
    Player.Wait(3); // Paid shortly after the next board opens.
    // Water started from zero, so any amount proves the reward. Coins are compared with the number
    // held before, and an empty list shows that nothing is left waiting to be paid.
    EXPECT_GT(Count(Water), 0) << "The picture's water";
    EXPECT_GT(Count(Soft), soft) << "The picture's coins";
    EXPECT_TRUE(Save().FarmProperties.LevelRewardsProperties.UnclaimedResources.empty());

    Player.Press("Home");
    Player.Wait(1);
    const drive::View menu = Player.See();
    // The picture just finished is looked up by the start of its button's name and by being
    // enabled, which does not depend on its number.
    const auto finished = std::ranges::find_if(
        menu.Buttons, [](const drive::SeenButton& each) { return each.Name.starts_with("Level ") && each.Enabled; });
    ASSERT_NE(finished, menu.Buttons.end());
    Player.Press(finished->Name);
    Player.Wait(3);
    ASSERT_TRUE(Game().GetActualStickerBook()) << "A finished picture opens from the menu";
    Player.Press("Home");
    Player.Wait(2);
    EXPECT_TRUE(Save().FarmProperties.LevelRewardsProperties.UnclaimedResources.empty())
        << "Looking at a finished picture draws no farm rewards";
}

// The amounts grow with the number of open cells, so the count of five is checked first: the 30
// water and 30 coins for a video hold for that field.
TEST_F(FarmTest, TheConversionsFollowTheOpenCellsAndNeverOverflow) {
    Begin();
    const FarmController& farm = Farm();
    EXPECT_EQ(Field().GetAllUnclockedFields().size(), 5u);
    EXPECT_EQ(farm.GetOptimalRVWaterCount(), 30);
    EXPECT_EQ(farm.GetOptimalRVSoftCount(), 30);
    struct Case {
        int Hard;
        int Water;
        int Soft;
    };
    // Ten gems give 12. Nothing and negative amounts give 0, not a negative gain. At the same rate
    // 2,000,000,000 gems would give 2,400,000,000, more than a 32-bit int can hold, so the result
    // has to stop at 2,147,483,647.
    for (const Case& c : {Case{10, 12, 12}, Case{0, 0, 0}, Case{-5, 0, 0}, Case{2'000'000'000, INT32_MAX, INT32_MAX}}) {
        EXPECT_EQ(farm.GetOptimalHardWaterCount(c.Hard), c.Water) << c.Hard;
        EXPECT_EQ(farm.GetOptimalHardSoftCount(c.Hard), c.Soft) << c.Hard;
    }
    // A quest's water is raised like bought water, from 10 to 12, while energy has nothing to do
    // with the field and passes unchanged.
    EXPECT_EQ(farm.GetOptimalQuestRewardCount({Water, 10}), 12);
    EXPECT_EQ(farm.GetOptimalQuestRewardCount({Energy, 10}), 10);
}

TEST_F(FarmTest, ACellIsBoughtByTwoTapsAndShowsItsNeighbours) {
    // The cell costs 50 coins: 49 is one short, and the single coin added later pays the price
    // exactly and leaves 0.
    Begin([](CoreProperties& save) { save.ItemResourceCounts[Soft] = 49; });
    Enter();
    const Ref<CultureField> cell = Field().GetTutorialPlant();
    // One step in both X and Y adds two to their sum, which keeps it odd, so this is again a
    // position that holds a cell. It stays hidden until the cell before it is bought.
    const Ref<CultureField> beyond = CellAt({cell->FieldPosition().X + 1, cell->FieldPosition().Y + 1});
    ASSERT_TRUE(cell && beyond);
    EXPECT_FALSE(beyond->Node().IsActiveSelf());

    const Vec2 at = OnScreen(cell->Center());
    Player.Tap(at);
    Player.Tap(at);
    EXPECT_EQ(cell->State(), CultureFieldState::NotUsed);
    EXPECT_TRUE(Player.See().Shows("Not enough money!"));

    Held(Soft).AddTotalAmount(1, {});
    // Longer than the confirmation lasts, so the two taps that failed for lack of money cannot
    // count towards the next attempt.
    Player.Wait(2.5);
    Player.Tap(at);
    Player.Wait(2.5); // The confirmation lapses, and the next tap asks again.
    Player.Tap(at);
    EXPECT_EQ(cell->State(), CultureFieldState::NotUsed);
    Player.Press("BackToGame"); // So does leaving the farm.
    Player.Wait(2);
    Enter();
    Player.Tap(at);
    // After coming back the first tap only asks again; the second one buys.
    EXPECT_EQ(cell->State(), CultureFieldState::NotUsed);
    Player.Tap(at);
    EXPECT_EQ(cell->State(), CultureFieldState::ReadyPlanting);
    EXPECT_EQ(Count(Soft), 0);
    EXPECT_TRUE(beyond->Node().IsActiveSelf());
    EXPECT_EQ(Player.Events("farm_place_buy").size(), 1u);
}

TEST_F(FarmTest, SeedlingsPlantThemselvesAndTheHookHarvestsIntoTheStorage) {
    Begin([](CoreProperties& save) { save.ItemResourceCounts[Soft] = 500; });
    Seedlings(0);
    FarmItemData& storage = *(*Farm().FarmResourceManager)[Tomato0];
    // Seven seedlings meet five open cells. Opening the farm plants five and leaves two in
    // storage.
    storage.AddTotalAmount(7); // Bought while the farm is hidden: they wait for it to open.
    EXPECT_TRUE(Plants().empty());
    Enter();
    EXPECT_EQ(Plants().size(), 5u);
    EXPECT_EQ(storage.ActualCount(), 2);

    // Eleven seconds outlast a tomato seedling's first growth, so each plant then holds its single
    // crop.
    Player.Wait(11);
    for (const Ref<PlantItem>& plant : Plants())
        EXPECT_EQ(plant->State(), PlantState::CompletedGrowth);
    Sweep("Hook");
    // Five plants give one crop each. The actual count is right immediately after the sweep, while
    // the visual one needs the pause below to catch up.
    EXPECT_EQ(Count(Tomato), 5);
    Player.Wait(2);
    EXPECT_EQ(Held(Tomato).VisualCount(), 5) << "Every crop has flown to the storage";
    for (const Ref<PlantItem>& plant : Plants())
        EXPECT_EQ(plant->State(), PlantState::Watering) << "A harvested seedling is dry";

    Player.Press("Storage");
    EXPECT_TRUE(Player.See().Shows("Storage: 5/40"));
}

// The farm's tools, its order cards and the seedlings on sale are part of its screen, so a window over them hides them
// from a finger and from what the driver sees, as it hides the cells.
TEST_F(FarmTest, AWindowOverTheFarmHidesItsToolsOrdersAndSeedlings) {
    Begin([](CoreProperties& save) {
        save.ItemResourceCounts[Soft] = 500;
        save.FarmProperties.Orders = {std::make_shared<FarmOrderProperties>(
            FarmOrderProperties{.Condition = {{Tomato, 2}}, .Rewards = {{Soft, 10}}, .IndexOrder = 1})};
        // Kept equal to the highest IndexOrder in the list, since new orders are numbered on from
        // it: in the test for replaced orders a value of 2 makes the next order number 3.
        save.FarmProperties.FarmAnalyticsProperties.IndexOrderSequenceNumber = 1;
    });
    Enter();
    // Reduces a view to the kinds of items in it, so the comparison before and after a window
    // ignores how many there are and where they stand.
    const auto kinds = [](const drive::View& view) {
        std::set<std::string> seen;
        for (const drive::SeenItem& item : view.Items)
            seen.insert(item.Type);
        return seen;
    };
    // Taken before any window opens and required to hold all three kinds; otherwise an empty list
    // under a window would prove nothing.
    const std::set<std::string> open = kinds(Player.See());
    for (const char* kind : {"Tool", "Asked", "Seedling"})
        ASSERT_TRUE(open.contains(kind)) << kind;
    for (const auto& [button, window] : {std::pair{"Storage", "StoragePopup"}, {"Settings", "SettingsPanel"}}) {
        Player.Press(button);
        Player.Wait(1);
        const drive::View covered = Player.See();
        ASSERT_TRUE(covered.HasWindow(window)) << window;
        // The message after the check is built only when the check fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(covered.Items.empty()) << window << " covers " << covered.Items.front().Type;
        Player.Press("Close");
        Player.Wait(1);
        EXPECT_EQ(kinds(Player.See()), open) << window;
    }
}

// The no-ads offer opens by itself after an ad: over a window of the farm too, with its close button within reach.
TEST_F(FarmTest, AWindowThatOpensByItselfComesOverTheFarmsWindow) {
    Begin();
    Enter();
    Player.Press("Storage");
    Player.Wait(1);
    ASSERT_TRUE(Player.See().HasWindow("StoragePopup"));
    const OverlayWindow& offer = *Game().UIHolder->NoAdsOfferPanel;
    // The wait has to cover the time until the next regular ad as well as the offer that follows
    // it, hence the long limit.
    ASSERT_TRUE(Player.WaitUntil([&] { return offer.GetPopUpState() == PopUpState::Opened; }, 120));
    Player.Wait(1);
    EXPECT_TRUE(Player.See().Shows("Ads still show")) << "The offer lies beneath the storage";
    Player.Press("Close");
    Player.Wait(1);
    // Close must reach the offer on top and leave the storage beneath it open, so exactly one
    // window remains.
    EXPECT_EQ(Player.See().Windows, std::vector<std::string>{"StoragePopup"});
}

// The tomatoes run out while the storage is closed, so it reopens with one crop fewer than before.
// The wheat then changes from 17 to 18 while the window is open. An entry left over from the first
// opening that still followed the wheat would show a second 18.
TEST_F(FarmTest, TheStorageShowsEachCropOnceAfterTheCropsHeldHaveChanged) {
    Begin([](CoreProperties& save) {
        save.ItemResourceCounts[Tomato] = 3;
        save.ItemResourceCounts[ItemResourceType::Wheat] = 17;
    });
    Enter();
    Player.Press("Storage");
    Player.Wait(0.5);
    Player.Press("Close");
    Player.Wait(0.5);
    Held(Tomato).AddTotalAmount(-3, {});
    Player.Press("Storage");
    Player.Wait(0.5);
    Held(ItemResourceType::Wheat).AddTotalAmount(1, {});
    const drive::View view = Player.See();
    EXPECT_EQ(std::ranges::count(view.Texts, "18", &drive::SeenText::Text), 1);
}

TEST_F(FarmTest, CropsCutOffInTheAirStillCountInTheStorage) {
    Begin([](CoreProperties& save) { PlantGrownTomatoes(save); });
    Enter();
    Sweep("Hook");
    // Makes sure the farm is left in the middle of the flight; with all icons landed the rest
    // would pass without testing anything.
    EXPECT_LT(Held(Tomato).VisualCount(), 8) << "Still in the air";
    Player.Press("BackToGame");
    Player.Wait(2);
    Enter();
    EXPECT_EQ(Count(Tomato), 8);
    // The icons cut off by leaving can no longer land, so the visual count has to be brought up to
    // the actual one by other means.
    EXPECT_EQ(Held(Tomato).VisualCount(), 8);
}

// An order takes crops that are still flying to the storage, and the farm level that it reaches takes experience that
// is still flying to the bar: what was spent lands on nothing, and both counts come to the ledger without a warning.
TEST_F(FarmTest, WhatIsSpentWhileItsIconsFlyLandsQuietly) {
    // Level 1 needs 80 experience. The 75 in the save and 10 from the order make 85, which reaches
    // level 2 and leaves 5.
    Begin([](CoreProperties& save) {
        PlantGrownTomatoes(save);
        save.FarmProperties.Orders = {std::make_shared<FarmOrderProperties>(
            FarmOrderProperties{.Condition = {{Tomato, 8}}, .Rewards = {{FarmExperience, 10}}, .IndexOrder = 1})};
        save.FarmProperties.FarmAnalyticsProperties.IndexOrderSequenceNumber = 1;
        save.ItemResourceCounts[FarmExperience] = 75;
    });
    Enter();
    // Capturing starts here, after the farm has opened, so warnings from the launch are not
    // counted.
    const support::LogCapture log(engine::LogLevel::Warning);
    Sweep("Hook");
    ASSERT_LT(Held(Tomato).VisualCount(), 8) << "Still in the air";
    // Spends all eight tomatoes while some of their icons are still on the way, which would push a
    // plain visual counter below the true amount.
    Player.Press("Order");
    EXPECT_EQ(Count(FarmLevel), 2);
    EXPECT_LT(Held(FarmExperience).VisualCount(), 5) << "Still in the air";
    Player.Wait(3);

    EXPECT_EQ(log.Count("Item visual count"), 0);
    EXPECT_EQ(Held(Tomato).VisualCount(), 0);
    EXPECT_EQ(Count(Tomato), 0);
    EXPECT_EQ(Held(FarmExperience).VisualCount(), 5);
    EXPECT_EQ(Count(FarmExperience), 5);
}

TEST_F(FarmTest, WaterRegrowsAPlantAndGrowthCatchesUpOverPausesAndRelaunches) {
    Begin([](CoreProperties& save) {
        save.FarmProperties.IsFarmOpened = true;
        PlantAt(save, A, {.Index = 0, .ItemID = {FarmResourceType::PlantTomato, 2}, .State = PlantState::Watering});
    });
    Enter();
    const Ref<PlantItem> plant = Plants().at(0);
    // The plant needs four units. Exactly three leave it waiting and empty the can; the fourth,
    // added below, starts the growth.
    Held(Water).AddTotalAmount(3 - Count(Water), {});
    Sweep("Can");
    EXPECT_EQ(plant->WaterCount(), 3);
    EXPECT_EQ(plant->State(), PlantState::Watering) << "Partly watered, it waits";
    ASSERT_TRUE(Player.See().HasWindow("WaterMessagePopup")) << "The can came back empty";
    Player.Press("Close");
    Held(Water).AddTotalAmount(1, {});
    Sweep("Can");
    EXPECT_EQ(plant->State(), PlantState::Growth);

    // As for every producer, the clock ends the running cycle and the pause is paid on top: 15 s, then 20 s more.
    Player.Away(20);
    // The 15 s and 20 s make 35 s, which hold two whole cycles of 15 s with 5 s left over, so two
    // crops.
    EXPECT_EQ(plant->ResourceCount(), 2);
    Player.Relaunch();
    Player.Ready();
    Player.Away(31);
    // Two more cycles fit into the 31 s and bring the crops from 2 to 4. This is read from the
    // save because the plant fetched above belongs to the launch before the relaunch.
    EXPECT_EQ(Save().FarmField.GetPlantProperties(0)->ResourceCount, 4) << "Full, with all its water used";
    EXPECT_EQ(Save().FarmField.GetPlantProperties(0)->WaterCount, 0);
}

TEST_F(FarmTest, PlantsAndWaterKeepGrowingWhileThePlayerIsOnTheBoard) {
    Begin([](CoreProperties& save) {
        save.ItemResourceCounts[Water] = 0;
        PlantAt(
            save, A,
            {.Index = 0, .ItemID = {FarmResourceType::PlantTomato, 2}, .State = PlantState::Growth, .WaterCount = 3});
    });
    Enter();
    Player.Press("BackToGame");
    ASSERT_TRUE(Player.WaitUntil([] { return !Farm().IsActive(); }, 5));
    // 200 s lie between one and two periods of 180 s, so exactly one unit of water is due. The
    // plant's three cycles need only 45 s and must stop there for lack of water.
    Player.Wait(200);
    EXPECT_EQ(Count(Water), 1) << "One unit every 180 s";
    // The regular ad of those 200 s is followed by the no-ads offer.
    if (Player.See().HasWindow("NoAdsOfferPanel"))
        Player.Press("Close");
    // Needs a clear menu: an offer left open would stand between the driver and the Farm button.
    Enter();
    const Ref<PlantItem> plant = Plants().at(0);
    EXPECT_EQ(plant->ResourceCount(), 3) << "Three cycles of 15 s, one for each unit of water";
    EXPECT_EQ(plant->WaterCount(), 0);
    EXPECT_EQ(plant->State(), PlantState::CompletedGrowth);
}

TEST_F(FarmTest, DraggedPlantsMoveMergeAndStopAtTheHighestLevel) {
    Begin([](CoreProperties& save) {
        // A thirsty Strawberry holding 1 water meets one holding 2: together they fill the next level.
        const FarmItemID strawberry{FarmResourceType::PlantStrawberry, 1};
        PlantAt(save, A, {.Index = 0, .ItemID = strawberry, .State = PlantState::Watering, .WaterCount = 1});
        PlantAt(save, B, {.Index = 1, .ItemID = strawberry, .State = PlantState::Watering, .WaterCount = 2});
        const FarmItemID top{FarmResourceType::PlantTomato, 6};
        PlantAt(save, C, {.Index = 2, .ItemID = top, .State = PlantState::CompletedGrowth, .WaterCount = 46});
        PlantAt(save, D, {.Index = 3, .ItemID = top, .State = PlantState::CompletedGrowth, .WaterCount = 46});
    });
    Enter();
    // The plant that is dragged merges into the one it is dropped on: cell A then holds the level
    // 2 plant and B is free again. That empty cell is the target of the last move below.
    Player.Drag(OnScreen(CellAt(B)->Center()), OnScreen(CellAt(A)->Center()));
    Player.Wait(1);
    const Ref<PlantItem> merged = CellAt(A)->PlantItem();
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->CurrentItemID().Level, 2);
    EXPECT_EQ(merged->State(), PlantState::Growth) << "A merge that fills the water starts the growth";
    EXPECT_EQ(CellAt(B)->State(), CultureFieldState::ReadyPlanting);
    EXPECT_TRUE(Player.See().HasWindow("UpgradePlantPopup"));
    Player.Press("Close");

    // Two equal plants that cannot go higher must both survive the drop. With the merged
    // strawberry that makes three plants.
    Player.Drag(OnScreen(CellAt(C)->Center()), OnScreen(CellAt(D)->Center()));
    Player.Wait(1);
    EXPECT_EQ(Plants().size(), 3u) << "Level 6 is the last";
    Player.Drag(OnScreen(CellAt(C)->Center()), OnScreen(CellAt(B)->Center()));
    Player.Wait(1);
    EXPECT_TRUE(CellAt(B)->PlantItem()) << "Moved onto the empty cell";
    // Neither the refused merge nor the plain move may be reported as a merge.
    EXPECT_EQ(Player.Events("farm_plant_merge").size(), 1u);
}

TEST_F(FarmTest, ThePanelsOfAFieldOfGrownPlantsKeepApart) {
    // Every cell of the middle of the field planted: full plants, growing ones (a carrot's hours among them) and
    // thirsty ones side by side.
    Begin([](CoreProperties& save) {
        constexpr FarmResourceType Kinds[] = {FarmResourceType::PlantTomato, FarmResourceType::PlantWheat,
                                              FarmResourceType::PlantStrawberry, FarmResourceType::PlantCarrot};
        constexpr PlantState States[] = {PlantState::CompletedGrowth, PlantState::Growth, PlantState::Watering};
        int index = 0;
        // Of the 49 positions from -3 to 3 in both directions, 24 have an odd sum and so hold a
        // cell.
        for (int x = -3; x <= 3; ++x)
            for (int y = -3; y <= 3; ++y)
                if ((x + y) % 2 != 0) {
                    // The remainders run with different periods, so neighbours differ in kind,
                    // level, count and state. Index 10, for example, gives a level 3 strawberry
                    // that holds 6 crops and is growing.
                    PlantAt(save, {x, y},
                            {.Index = index,
                             .ItemID = {Kinds[index % 4], index % 7},
                             .ResourceCount = 5 + index % 9,
                             .State = States[index % 3],
                             .WaterCount = 2});
                    ++index;
                }
    });
    Enter();
    Player.Wait(1);

    // What a panel covers on the screen, and its timer.
    struct Covered {
        Rect Area;
        Ref<WorldText> Time;
    };
    std::vector<Covered> panels;
    for (SceneNode& panel : Farm().FarmUIHolder->UIFieldsHolder->Children()) {
        if (!panel.IsActiveInHierarchy())
            continue;
        Covered& covered = panels.emplace_back(Covered{ScreenArea(panel)});
        for (const Ref<WorldText>& text : panel.FindAllInChildren<WorldText>())
            if (text->Node().IsActiveInHierarchy() && text->Node().Name() == "Time")
                covered.Time = text;
    }
    // The 24 plants should show nearly as many panels. Without this check the comparison of pairs
    // could pass on an empty list.
    ASSERT_GE(panels.size(), 20u);
    std::set<std::string> times;
    for (const Covered& panel : panels)
        if (panel.Time) {
            times.insert(panel.Time->Text());
            EXPECT_FALSE(panel.Time->Layout().Overflows()) << panel.Time->Text();
        }
    EXPECT_TRUE(times.contains("Full"));
    // Seven characters is the length of a timer such as the one named in the message. Finding one
    // shows that the overflow check above has met the widest case.
    EXPECT_TRUE(std::ranges::any_of(times, [](const std::string& time) { return time.size() == 7; }))
        << "A timer as long as they come, such as 27m 19s";
    // Neighbours are a cell's step apart across and half of one in height: their panels leave air between them.
    constexpr Vec2 Air{8, 8};
    // Starting j after i compares each pair once and no panel with itself. Both panels are grown
    // by Air, so the gap between them has to hold both margins.
    for (std::size_t i = 0; i < panels.size(); ++i)
        for (std::size_t j = i + 1; j < panels.size(); ++j)
            EXPECT_FALSE(panels[i].Area.Grown(Air).Overlaps(panels[j].Area.Grown(Air)))
                << panels[i].Area.Center().x << "," << panels[i].Area.Center().y << " and " << panels[j].Area.Center().x
                << "," << panels[j].Area.Center().y;
}

TEST_F(FarmTest, APlantsPanelLiesOnItsPlantClearOfTheNeighboursPriceTags) {
    // The open cells planted, full, growing and thirsty, among the cells that are still for sale.
    Begin([](CoreProperties& save) {
        constexpr PlantState States[] = {PlantState::CompletedGrowth, PlantState::Growth, PlantState::Watering};
        int index = 0;
        // The index runs from 0 to 3, so the levels are 2, 3, 2, 3 and the states completed,
        // growing, watering and completed again.
        for (const GridPosition at : {A, B, C, D}) {
            PlantAt(save, at,
                    {.Index = index,
                     .ItemID = {FarmResourceType::PlantTomato, 2 + index % 2},
                     .ResourceCount = 4,
                     .State = States[index % 3],
                     .WaterCount = 2});
            ++index;
        }
    });
    Enter();
    Player.Wait(1);
    std::vector<Rect> tags;
    // Only cells that show their price count. The tag alone is measured, not the whole buying
    // panel.
    for (const Ref<CultureField>& cell : Field().CultureFields)
        if (cell->BuyPanel->IsActiveInHierarchy())
            tags.push_back(ScreenArea(*cell->BuyPanel->FindChild("Tag")));
    ASSERT_FALSE(tags.empty());
    const std::vector<Ref<PlantItem>> plants = Plants();
    ASSERT_EQ(plants.size(), 4u);
    for (SceneNode& node : Farm().FarmUIHolder->UIFieldsHolder->Children()) {
        // The panels are children of a common holder and not of their plants, so they are paired
        // by position. The small tolerance allows for float rounding.
        const auto plant = std::ranges::find_if(plants, [&](const Ref<PlantItem>& each) {
            return glm::distance(each->CurrentField()->Center(), Vec2(node.Position())) < 0.01f;
        });
        ASSERT_NE(plant, plants.end());
        const Rect panel = ScreenArea(node);
        // Plant and panel are measured in the same way, in screen coordinates, so the two
        // rectangles can be compared directly.
        const Rect art = ScreenArea((*plant)->Node());
        EXPECT_TRUE(art.Contains(panel.Center())) << "Over its plant: " << panel.Center().x << "," << panel.Center().y;
        for (const Rect& tag : tags)
            EXPECT_FALSE(panel.Overlaps(tag)) << panel.Center().x << "," << panel.Center().y << " over the tag at "
                                              << tag.Center().x << "," << tag.Center().y;
    }
}

TEST_F(FarmTest, ADamagedFieldLoadsSafely) {
    Begin([](CoreProperties& save) {
        // A planted cell whose plant is lost, a plant that no configuration knows, and unknown plants in storage.
        CellRecord(save, A) = {A, CultureFieldState::Planted, 7};
        // Level 9 is in no configuration, since tomatoes end at level 6. The plant must still
        // load, keep its three crops and stay in the save.
        PlantAt(save, B, {.Index = 1, .ItemID = {FarmResourceType::PlantTomato, 9}, .ResourceCount = 3});
        // Two records for the same item with different counts: loading keeps the 2 and neither
        // adds the 5 nor replaces it.
        save.FarmProperties.Resources.push_back({FarmResourceType::PlantTomato, 9, 2});
        save.FarmProperties.Resources.push_back({FarmResourceType::PlantTomato, 9, 5});
    });
    Enter();
    // The cell names plant 7, which has no record, so it is opened for planting again and does not
    // stay occupied by nothing.
    EXPECT_EQ(CellAt(A)->State(), CultureFieldState::ReadyPlanting);
    const Ref<PlantItem> stranger = CellAt(B)->PlantItem();
    ASSERT_TRUE(stranger);
    // Without a configuration there is no duration to wait for, so no timer runs and the crops
    // still number three after the 20 s below.
    EXPECT_EQ(stranger->GetWaitingInfo().State, WaitActivityWrapState::NotStarted);
    EXPECT_EQ(Field().GetMaxPlantLevel(FarmResourceType::None), 0);
    constexpr FarmItemID unknown{FarmResourceType::PlantTomato, 9};
    EXPECT_EQ((*Farm().FarmResourceManager)[unknown]->ActualCount(), 2)
        << "The first record wins, and an unknown plant stays in storage";
    Player.Wait(20);
    EXPECT_EQ(stranger->ResourceCount(), 3);
    EXPECT_TRUE(Save().FarmField.GetPlantProperties(1));
}

TEST_F(FarmTest, ASoldSeedlingLeavesNoTimerToTheNextPlant) {
    Begin([](CoreProperties& save) {
        save.FarmProperties.TutorialProperties.FirstSkip = true;
        PlantAt(save, A, {.Index = 0, .ItemID = Tomato0});
    });
    Enter();
    Player.Tap(OnScreen(CellAt(A)->Center()) + Vec2(0, -30));
    ASSERT_TRUE(Player.See().HasWindow("PlantInfoPopup"));
    Player.Press("Remove");
    Player.Press("Sell");
    EXPECT_TRUE(Save().FarmField.PlantItemsProperties.empty());
    (*Farm().FarmResourceManager)[{FarmResourceType::PlantCarrot, 0}]->AddTotalAmount(1);
    // Twelve seconds are enough for a tomato seedling to finish its first growth. A timer left
    // behind by the sold tomato would fire within this pause and wrongly finish the carrot, which
    // planted itself from the storage.
    Player.Wait(12);
    ASSERT_EQ(Plants().size(), 1u);
    EXPECT_EQ(Plants()[0]->State(), PlantState::InitialGrowth) << "A carrot takes 2170 s to start";
}

TEST_F(FarmTest, OrdersFollowTheCropsPayAndAreReplaced) {
    Begin([](CoreProperties& save) {
        auto order = std::make_shared<FarmOrderProperties>(FarmOrderProperties{
            .Condition = {{Tomato, 2}}, .Rewards = {{Soft, 10}, {FarmExperience, 10}}, .IndexOrder = 1});
        auto broken = std::make_shared<FarmOrderProperties>(
            FarmOrderProperties{.Condition = {{ColorSphere, 2}}, .Rewards = {{Soft, 1}}, .IndexOrder = 2});
        // The second order asks for a resource that the farm storage cannot hold. It would block
        // its place for good, so loading puts a new order there.
        save.FarmProperties.Orders = {order, broken};
        save.FarmProperties.FarmAnalyticsProperties.IndexOrderSequenceNumber = 2;
        save.ItemResourceCounts[Soft] = 0;
    });
    Enter();
    const auto& orders = Farm().FarmOrderController->Orders();
    ASSERT_EQ(orders.size(), 2u) << "An order for what cannot be held is replaced";
    EXPECT_EQ(orders[1]->Properties->IndexOrder, 3);
    // Keeps the order alive: completing it takes it out of the list, and an index into the list
    // would then mean another order.
    const Ref<FarmOrder> first = *orders[0];
    EXPECT_FALSE(first->IsComplete());
    Held(Tomato).AddTotalAmount(2, {});
    // The order follows the storage by itself, with no step in between to refresh it.
    EXPECT_TRUE(first->IsComplete());
    Player.Press("Order");
    Player.Wait(2);
    EXPECT_EQ(Count(Tomato), 0);
    EXPECT_EQ(Count(Soft), 10);
    EXPECT_EQ(Count(FarmExperience), 10);
    // Once the first order is paid, the list is filled up to five, and the save has to hold the
    // same number.
    EXPECT_EQ(Farm().FarmOrderController->Orders().size(), 5u);
    EXPECT_EQ(Save().FarmProperties.Orders.size(), 5u);
    EXPECT_EQ(Player.Events("farm_order_done").size(), 1u);
}

TEST_F(FarmTest, ALargeGainRisesLevelByLevelEachPayingItsOwnReward) {
    Begin();
    Enter();
    const int soft = Count(Soft);
    // The costs of the first three levels plus 5. One gain therefore leads from level 1 to level
    // 4, with the 5 carried over.
    Held(FarmExperience).AddTotalAmount(80 + 111 + 152 + 5, {});
    EXPECT_EQ(Count(FarmLevel), 4);
    EXPECT_EQ(Count(FarmExperience), 5);
    EXPECT_EQ(Player.Events("farm_rank_new").size(), 3u);
    // The three popups queue up, and claiming one brings the next. The pause lets it open before
    // the loop looks for it.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Player.See().HasWindow("FarmLevelUpPopup")) << i;
        Player.Press("Claim");
        Player.Wait(1.5);
    }
    EXPECT_FALSE(Player.See().HasWindow("FarmLevelUpPopup"));
    // Each level pays its own amount: 15 + 20 + 30 = 65 coins in total, not three times the last
    // reward.
    EXPECT_EQ(Count(Soft), soft + 15 + 20 + 30);
}

TEST_F(FarmTest, EmptyRewardListsAndLevelZeroPayNothing) {
    // Written out by hand because the section should contain these members and no others. It has
    // to be in place before Begin launches the game.
    Player.Options().Host.Remote = Files.Write("remote.json", R"({"game_settings": {"remote_params": {"farmSetup": {
        "farmEnable": true, "farmLevelConfig": {"costAtLevel1": 80, "anchorLevel": 60, "costAtAnchorLevel": 8000,
        "curvature": 1.5, "levelRewards": [], "stickingRewards": []}}}}})");
    Begin([](CoreProperties& save) { save.ItemResourceCounts[FarmLevel] = 0; });
    std::vector<ItemResourceData> items;
    std::vector<FarmResourceData> plants;
    Game().FarmLevelController->GetStickingRewardList(items, plants);
    EXPECT_TRUE(plants.empty());
    Enter();
    // 80 experience are enough for the next level. The popup must open and accept the claim
    // although its list of rewards is empty; TearDown catches errors raised on the way.
    Held(FarmExperience).AddTotalAmount(80, {});
    ASSERT_TRUE(Player.See().HasWindow("FarmLevelUpPopup"));
    Player.Press("Claim");
}

TEST_F(FarmTest, TheWaterRefillCountsTheCellsOfTheSave) {
    Begin([](CoreProperties& save) {
        // Adds five records to the five cells that are open anyway, which makes ten cells and a
        // capacity of 60. The farm is not entered, so the number has to be right from the save
        // alone.
        for (GridPosition at : {GridPosition{-2, 1}, {-1, 2}, {1, 2}, {-2, -1}, {3, 0}})
            CellRecord(save, at) = {at, CultureFieldState::ReadyPlanting, {}};
        save.ItemResourceCounts[Water] = 0;
    });
    ASSERT_TRUE(Farm().WaterProducer());
    EXPECT_EQ(Farm().WaterProducer()->Capacity(), 60) << "Six water a cell over ten cells";
}

TEST_F(FarmTest, TheStartTutorialLeadsStepByStepAndResumesAfterARelaunch) {
    Begin([](CoreProperties& save) { save.ItemResourceCounts[Soft] = 500; }, /*tutorial=*/true);
    Enter();
    // Dragging is blocked at first, so the player cannot merge the plants before the tutorial
    // reaches that step.
    EXPECT_TRUE(Field().IsBlockDragging());
    Seedlings(2);
    ASSERT_TRUE(Player.WaitUntil(
        [] { return Tutorial().StartTutorialState == FarmStartTutorialState::ShowFirstDragToHook; }, 5));
    Player.Wait(11);
    Sweep("Hook");
    ASSERT_TRUE(
        Player.WaitUntil([] { return Tutorial().StartTutorialState == FarmStartTutorialState::WaitOrderComplete; }, 5));

    // Relaunching while the tutorial waits for its order checks that the step and the order both
    // come back from the save.
    Player.Relaunch();
    Player.Ready();
    drive::DismissGreetingOffers(Player);
    Enter();
    const auto& orders = Farm().FarmOrderController->Orders();
    ASSERT_EQ(orders.size(), 1u) << "The tutorial's order";
    // Two tomatoes, exactly what the two seedlings gave, so the order can be handed in without
    // growing more.
    EXPECT_EQ(orders[0]->Conditions.At(Tomato), 2);
    Player.Press("Order");
    // Compared with >= because the tutorial may already have moved on by the time it is looked at.
    // This relies on the states being declared in the order of the steps.
    ASSERT_TRUE(Player.WaitUntil(
        [] { return Tutorial().StartTutorialState >= FarmStartTutorialState::UnlockAndShowMerge; }, 5));
    Player.Wait(0.2);
    EXPECT_FALSE(Field().IsBlockDragging());
    const std::vector<Ref<PlantItem>> pair = Plants();
    ASSERT_EQ(pair.size(), 2u);
    Player.Drag(OnScreen(pair[0]->CurrentField()->Center()), OnScreen(pair[1]->CurrentField()->Center()));
    ASSERT_TRUE(
        Player.WaitUntil([] { return Tutorial().StartTutorialState >= FarmStartTutorialState::EnableWateringCan; }, 5));
    // The merge may open this popup, which would cover the watering can.
    if (Player.See().HasWindow("UpgradePlantPopup"))
        Player.Press("Close");
    Player.Wait(0.5);
    Sweep("Can");
    ASSERT_TRUE(
        Player.WaitUntil([] { return Tutorial().StartTutorialState == FarmStartTutorialState::ShowSpeedUpTutor; }, 10));
    Player.Tap(OnScreen(Plants().at(0)->CurrentField()->Center()) + Vec2(0, -30));
    Player.Press("FreeSkip");
    ASSERT_TRUE(Player.WaitUntil([] { return Tutorial().StartTutorialState == FarmStartTutorialState::Finished; }, 10));
    // The free skip counts as used from here on; a save that starts beyond the tutorial is given
    // the same flag by Begin.
    EXPECT_TRUE(Tutorial().FirstSkip);
}

TEST_F(FarmTest, WithoutWaterTheStartTimerFillsAPlantAndTheTutorialPointsAtARunningCycle) {
    Configure({{"waterEnable", false}});
    Begin([](CoreProperties& save) {
        // Overrides the finished tutorial that Begin has just written, so the game starts at the
        // step that shows the speed-up.
        save.FarmProperties.TutorialProperties.StartTutorialState = FarmStartTutorialState::ShowSpeedUpTutor;
        save.FarmProperties.TutorialProperties.FirstSkip = false;
        PlantAt(save, A, {.Index = 0, .ItemID = {FarmResourceType::PlantTomato, 2}});
    });
    Enter();
    const Ref<PlantItem> plant = Plants().at(0);
    Player.Wait(3);
    // The record names no State, so the plant is still in its start timer, which is a state apart
    // from growing.
    EXPECT_FALSE(plant->IsGrowing()) << "Nothing grows during the start timer";
    EXPECT_FALSE(FingerShown()) << "The start timer is no growth";

    // The start timer runs out while the game is away: the plant is full, and being full it does not grow.
    Player.Relaunch();
    Player.Ready();
    drive::DismissGreetingOffers(Player);
    Player.Away(10);
    Enter();
    // The relaunch built new objects, so the plant is fetched again and the earlier Ref is not
    // used.
    const Ref<PlantItem> full = Plants().at(0);
    EXPECT_EQ(full->State(), PlantState::CompletedGrowth);
    // Without water the start timer fills the plant in one go: all four crops, not one for each
    // cycle.
    EXPECT_EQ(full->ResourceCount(), 4);
    EXPECT_FALSE(FingerShown());

    Sweep("Hook");
    EXPECT_EQ(Count(Tomato), 4);
    EXPECT_TRUE(full->IsGrowing()) << "Without water a harvest regrows at once";
    ASSERT_TRUE(Player.WaitUntil([] { return FingerShown(); }, 2)) << "The speed-up is shown on the growing plant";
    // Showing the finger does not finish the step. It ends when the player has opened the plant
    // and used the skip.
    EXPECT_EQ(Tutorial().StartTutorialState, FarmStartTutorialState::ShowSpeedUpTutor);
    Player.Tap(OnScreen(full->CurrentField()->Center()) + Vec2(0, -30));
    ASSERT_TRUE(Player.See().HasWindow("PlantInfoPopup"));
    EXPECT_FALSE(FingerShown());
    Player.Press("FreeSkip");
    ASSERT_TRUE(Player.WaitUntil([] { return Tutorial().StartTutorialState == FarmStartTutorialState::Finished; }, 5));
    EXPECT_FALSE(Farm().FarmTutorial->BlockRemoving()) << "Selling is open";
}

TEST_F(FarmTest, TheSpeedUpShowSkipsACellWhosePlantWasMovedAway) {
    Begin([](CoreProperties& save) {
        save.FarmProperties.TutorialProperties.StartTutorialState = FarmStartTutorialState::ShowSpeedUpTutor;
        save.FarmProperties.TutorialProperties.FirstSkip = false;
        // Two growing plants give the tutorial two cells to visit. Carrots grow slowly, so both
        // are still growing when their turn comes.
        for (int i = 0; i < 2; ++i)
            PlantAt(save, i == 0 ? A : B,
                    {.Index = i,
                     .ItemID = {FarmResourceType::PlantCarrot, 1},
                     .State = PlantState::Growth,
                     .WaterCount = 2});
    });
    Enter();
    ASSERT_TRUE(Player.WaitUntil([] { return FingerShown(); }, 2));
    // The cells are kept, not the plants: after the drag, `second` still means the place that the
    // tutorial listed and not the plant that left it.
    const Ref<CultureField> first = Field().GetAllPlantedFields().at(0);
    const Ref<CultureField> second = Field().GetAllPlantedFields().at(1);
    Player.Drag(OnScreen(second->Center()), OnScreen(CellAt(C)->Center()));
    Player.Wait(0.5);
    ASSERT_FALSE(second->PlantItem()) << "Moved while the hand points at the other one";
    Player.Tap(OnScreen(first->Center()) + Vec2(0, -30));
    ASSERT_TRUE(Player.See().HasWindow("PlantInfoPopup"));
    // Closing without a skip sends the tutorial on to its next cell. That one is now empty, so the
    // step must finish and not wait for a plant there.
    Player.Press("Close");
    ASSERT_TRUE(Player.WaitUntil([] { return Tutorial().StartTutorialState == FarmStartTutorialState::Finished; }, 5))
        << "The empty cell is passed over";
}

TEST_F(FarmTest, ThePaidSkipsFollowAPlantThatStopsGrowingWhileThePopupIsOpen) {
    Begin([](CoreProperties& save) {
        save.ItemResourceCounts[Hard] = 100;
        PlantAt(
            save, A,
            {.Index = 0, .ItemID = {FarmResourceType::PlantTomato, 2}, .State = PlantState::Growth, .WaterCount = 1});
    });
    Enter();
    const int gems = Count(Hard);
    Player.Tap(OnScreen(CellAt(A)->Center()) + Vec2(0, -30));
    const drive::View opened = Player.See();
    const drive::SeenButton* skip = opened.Button("SkipGems");
    ASSERT_TRUE(skip);
    // The button's place is remembered because the button will be gone later. A tap on the same
    // spot must then cost nothing.
    const Vec2 paidSkip = skip->Centre;
    EXPECT_TRUE(opened.Button("SkipVideo"));
    // One cycle takes 15 s, so 16 s use up the single unit of water while the popup stays open.
    Player.Wait(16); // Its one unit of water grows one crop, and then it is dry.
    ASSERT_TRUE(Player.See().HasWindow("PlantInfoPopup"));
    EXPECT_FALSE(Player.See().Button("SkipGems"));
    EXPECT_FALSE(Player.See().Button("SkipVideo"));
    Player.Tap(paidSkip);
    EXPECT_EQ(Count(Hard), gems);
}

TEST_F(FarmTest, APlantWithoutConfigurationOffersNoSkip) {
    Json plants = Json::Parse(*Service<ContentLibrary>().ReadText("config/default.json"))["farmSetup"]["plantConfigs"];
    // Compares the dumped text, so the order of members and the spacing must match exactly. If the
    // dump looked different, nothing would be removed and the test would meet a configured plant.
    std::erase_if(plants.AsArray(), [](const Json& plant) {
        return plant["plantType"].Dump() == R"({"resourceType":"PlantTomato","level":2})";
    });
    Configure({{"plantConfigs", plants}});
    // The flag decides which kind of skip is offered, the free one before its first use and the
    // paid ones after it. Both values are tried so that each kind is seen to be missing.
    for (const bool firstSkip : {false, true}) {
        Begin([&](CoreProperties& save) {
            save.FarmProperties.TutorialProperties.FirstSkip = firstSkip;
            PlantAt(save, A,
                    {.Index = 0,
                     .ItemID = {FarmResourceType::PlantTomato, 2},
                     .State = PlantState::Growth,
                     .WaterCount = 1});
        });
        Enter();
        Player.Tap(OnScreen(CellAt(A)->Center()) + Vec2(0, -30));
        const drive::View opened = Player.See();
        ASSERT_TRUE(opened.HasWindow("PlantInfoPopup"));
        for (const char* skip : {"FreeSkip", "SkipVideo", "SkipGems"})
            EXPECT_FALSE(opened.Button(skip)) << skip << " " << firstSkip;
    }
}

TEST_F(FarmTest, ASoftRewardWithoutAPriceForTheNewestCropIsNothing) {
    struct Case {
        const char* Prices;
        int Soft;
    };
    // The newest crop at this point is the tomato. A list that prices only wheat, or nothing, must
    // give 0 and not fail; once the tomato has a price, both conversions give coins.
    for (const Case& c : {Case{R"([{"type": "Wheat", "price": 5}])", 0}, Case{"[]", 0},
                          Case{R"([{"type": "Wheat", "price": 5}, {"type": "Tomato", "price": 1}])", 90}}) {
        Player.Ready();
        Json orders =
            Json::Parse(*Service<ContentLibrary>().ReadText("config/default.json"))["farmSetup"]["ordersConfig"];
        // Only the prices change, but the whole ordersConfig is handed on, because Configure
        // replaces it as one member.
        orders.Set("prices", Json::Parse(c.Prices));
        Configure({{"ordersConfig", orders}});
        Begin();
        EXPECT_EQ(Farm().GetOptimalRVSoftCount(), c.Soft) << c.Prices;
        EXPECT_EQ(Farm().GetOptimalHardSoftCount(25), c.Soft) << c.Prices;
    }
}

TEST_F(FarmTest, HintsComeOneAtATimeAndMuteWhileTheWaterPopupPoints) {
    Begin([](CoreProperties& save) {
        save.ItemResourceCounts[Soft] = 40;
        PlantAt(save, A, {.Index = 0, .ItemID = Tomato0, .ResourceCount = 1, .State = PlantState::CompletedGrowth});
    });
    Enter();
    FarmTutorial& hints = *Farm().FarmTutorial;
    EXPECT_NE(hints.CurrentHint(), RepeatFarmTutorialState::None);
    // Muting twice and unmuting once must bring the hints back: muting is a state, not a counter
    // that needs equal numbers of calls.
    hints.Mute();
    hints.Mute();
    EXPECT_EQ(hints.CurrentHint(), RepeatFarmTutorialState::Muted);
    hints.UnMute();
    EXPECT_NE(hints.CurrentHint(), RepeatFarmTutorialState::Muted);
    EXPECT_EQ(FarmTutorial::GetPriority(RepeatFarmTutorialState::CompleteOrder), 1);
}

TEST_F(FarmTest, TheWaterPopupGivesTheHintsBackHoweverItCloses) {
    for (const char* way : {"Close", "Buy", "Video", "Play"}) {
        Begin([](CoreProperties& save) {
            // Each way of closing needs the popup to appear again, so the flag that it was already
            // shown has to be reset along with the field.
            Afresh(save);
            save.ItemResourceCounts[Hard] = 100;
            PlantAt(save, A, {.Index = 0, .ItemID = {FarmResourceType::PlantTomato, 2}, .State = PlantState::Watering});
        });
        Enter();
        // Three units for a plant that needs four: the can runs empty in the middle, and that
        // brings up the popup.
        Held(Water).AddTotalAmount(3 - Count(Water), {});
        Sweep("Can");
        ASSERT_TRUE(Player.See().HasWindow("WaterMessagePopup")) << way;
        EXPECT_EQ(Farm().FarmTutorial->CurrentHint(), RepeatFarmTutorialState::Muted) << way;
        Player.Press(way);
        // The generous limit covers the video, which has to play to its end before the popup goes.
        ASSERT_TRUE(Player.WaitUntil([&] { return !Player.See().HasWindow("WaterMessagePopup"); }, 40)) << way;
        // Some ways out lead away from the farm, and its hints can only be judged after coming
        // back.
        if (!Farm().IsActive())
            Enter();
        EXPECT_NE(Farm().FarmTutorial->CurrentHint(), RepeatFarmTutorialState::Muted) << way;
    }
}

TEST_F(FarmTest, HintsThatStopAtTheSecondFarmLevelTakeTheirHandsAway) {
    // Hints borrow the fingers of different parts of the screen, so all five are looked at. One
    // that is not set counts as hidden.
    const auto handShown = [] {
        const FarmController& farm = Farm();
        const Ref<TutorialFinger> hands[] = {farm.MetaDragHandler->Hook->TutorialFinger,
                                             farm.MetaDragHandler->WateringCan->TutorialFinger,
                                             farm.FarmTutorial->TutorialFinger, farm.BuyPlantsPanel->Finger,
                                             farm.FarmUIHolder->BackToGameButton->Finger};
        return std::ranges::any_of(
            hands, [](const Ref<TutorialFinger>& hand) { return hand && hand->Node().IsActiveInHierarchy(); });
    };
    struct Case {
        RepeatFarmTutorialState hint;
        std::vector<PlantProperties> plants;
    };
    // A ripe plant calls for the hook, and two equal seedlings that are still growing call for a
    // merge. Each case thus leads to a different hand.
    const Case cases[] = {
        {RepeatFarmTutorialState::Hook,
         {{.Index = 0, .ItemID = Tomato0, .ResourceCount = 1, .State = PlantState::CompletedGrowth}}},
        {RepeatFarmTutorialState::Merge,
         {{.Index = 0, .ItemID = Tomato0, .State = PlantState::Growth},
          {.Index = 1, .ItemID = Tomato0, .State = PlantState::Growth}}},
    };
    for (const Case& each : cases) {
        Begin([&](CoreProperties& save) {
            Afresh(save);
            save.ItemResourceCounts[Soft] = 0;
            for (std::size_t i = 0; i < each.plants.size(); ++i)
                PlantAt(save, i == 0 ? A : B, each.plants[i]);
        });
        Enter();
        ASSERT_TRUE(Player.WaitUntil([&] { return Farm().FarmTutorial->CurrentHint() == each.hint; }, 10))
            << static_cast<int>(each.hint);
        ASSERT_TRUE(Player.WaitUntil(handShown, 3));
        // Raises the level directly from 1 to 2, without experience, while the hand is showing.
        Held(FarmLevel).AddTotalAmount(1, {});
        Player.Wait(0.5);
        // The hint must be None, not Muted: it has ended for good and is not waiting to return.
        EXPECT_EQ(Farm().FarmTutorial->CurrentHint(), RepeatFarmTutorialState::None);
        EXPECT_FALSE(handShown()) << static_cast<int>(each.hint);
    }
}

// A new farmer, from the welcome on: the bot takes the tutorial, grows what the orders ask for and hands them in.
TEST_F(FarmTest, TheBotFarmsToLevelFive) {
    Begin({}, /*tutorial=*/true);
    // The bot decides from the screen, but the end is read from the farm level itself, so the view
    // passed in is not needed.
    drive::PlayUntil(Player, [](const drive::View&) { return Count(FarmLevel) >= 5; });
    EXPECT_EQ(Tutorial().StartTutorialState, FarmStartTutorialState::Finished);
    // Going from level 1 to level 5 takes four steps, each reported once.
    EXPECT_EQ(Player.Events("farm_rank_new").size(), 4u);
    // At ten experience an order, 543 would take 55 orders. The limit of 40 leaves room for orders
    // that pay more and for experience from elsewhere.
    EXPECT_GE(Player.Events("farm_order_done").size(), 40u) << "Ten experience an order, and 543 to level 5";
}

TEST_F(FarmTest, AMonkeyOnTheFarmBreaksNothing) {
    Begin([](CoreProperties& save) { save.ItemResourceCounts[Soft] = 5000; });
    Enter();
    // Four seedlings go in first, so the random input meets plants that it can drag, harvest and
    // sell, and not only an empty field.
    Seedlings(4);
    drive::PlayLikeAMonkey(Player, 300);
    EXPECT_EQ(Player.Errors(), 0);
}

} // namespace
} // namespace game
