/*
 * Steers the menu by named buttons and checks where it opens, which levels can be entered, and
 * what the board and the books show on the way in and out. Most tests first write progress into
 * the save through a relaunch, and one starts from a new game. Screen contents are read again with
 * See after each step, since a view taken earlier describes the screen before it.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Staging.h"
#include "game/board/items/ItemManager.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/menu/DeliveryMenuPictureLevelPanel.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"

namespace {

using namespace game;

TEST(MenuTest, ItOpensAtTheLastCompletedLevelScrollsWithAScreenfulAliveAndLeadsBack) {
    drive::Driver driver;
    drive::RelaunchWithLevelsCompleted(driver, 3, [](CoreProperties& save) {
        const LevelCyclicId next{LevelId::Adventure, 0};
        // Assigns the whole record, two completed stickers included, which is where the "2 / " on
        // the screen comes from.
        save.LevelProperties[next] = {.Id = next, .CompletedStickers = {0, 1}};
    });
    driver.Press("Home");
    driver.Wait(1);
    drive::View view = driver.See();
    EXPECT_TRUE(view.Shows("Pirates") && view.Shows("2 / "));
    // Ocean is the first level; its button is missing because the menu opens further on.
    EXPECT_FALSE(view.Button("Level Ocean") || view.Button("Trash") || view.Button("Home"));

    // Each swipe drags 1000 units upwards, 4000 in all, and the wait after the loop gives the
    // scrolling time to settle before the view is read.
    for (int swipe = 0; swipe < 4; ++swipe)
        driver.Drag({540, 1400}, {540, 400}, 0.2);
    driver.Wait(3);
    view = driver.See();
    EXPECT_TRUE(view.Shows("Locked"));
    // Other buttons may well be enabled here; only those named as levels must not be.
    for (const drive::SeenButton& button : view.Buttons)
        EXPECT_FALSE(button.Name.starts_with("Level ") && button.Enabled) << button.Name;
    const SceneNode& menu = drive::Core().GameManager->UIHolder->MenuPanel->Node();
    // Counts panels in the node tree, not on the screen, so a list that built a panel for each
    // level and merely hid it would fail.
    EXPECT_LE(menu.FindAllInChildren<MenuPictureLevelPanel>().size(), 6u);

    driver.Press("Delivery");
    EXPECT_FALSE(driver.See().Shows("Level 1"));
    EXPECT_FALSE(menu.FindAllInChildren<DeliveryMenuPictureLevelPanel>().empty());
    driver.Press("Classic");
    driver.Wait(1);
    // Pirates is back after the swipes to the locked end, so changing tabs doesn't keep the old
    // scroll position.
    EXPECT_TRUE(driver.See().Button("Level Pirates"));

    driver.Press("Play");
    driver.Wait(2);
    view = driver.See();
    EXPECT_TRUE(view.Button("Card Adventure") && view.Button("Home"));
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(MenuTest, AShownDeliveryLevelOpensItsBookAndLeadsBackToTheMenu) {
    drive::Driver driver;
    drive::RelaunchWithLevelsCompleted(driver, 3, [](CoreProperties& save) {
        const LevelCyclicId arcade{LevelId::ArcadeClubDelivery, 0};
        // Both delivery levels lie in the menu, but only this one is marked as shown; that mark is
        // what the enabled and disabled buttons below depend on.
        save.LevelProperties[arcade] = {.Id = arcade, .IsLevelShowed = true, .CompletedStickers = {0, 1}};
    });
    driver.Press("Home");
    driver.Wait(1);
    driver.Press("Delivery");
    driver.Wait(2);
    drive::View view = driver.See();
    ASSERT_TRUE(view.Button("Level ArcadeClubDelivery") && view.Button("Level ArcadeClubDelivery")->Enabled);
    EXPECT_TRUE(view.Shows("2 / 10"));
    EXPECT_FALSE(view.Button("Level SeamstressDelivery")->Enabled) << "never shown in its event";

    driver.Press("Level ArcadeClubDelivery");
    driver.Wait(4);
    EXPECT_EQ(driver.See().Screen, "StickingEvent");
    const auto& book = *drive::Core().GameManager->GetActualStickerBook();
    // Two of ten stickers are completed, so the book opens in its incomplete state.
    EXPECT_EQ(book.BookState(), BookStateType::ShowIncompleteSticking);
    EXPECT_EQ(book.CurrentLevel().Id().Id, LevelId::ArcadeClubDelivery);

    driver.Press("Home");
    driver.Wait(2);
    EXPECT_EQ(driver.See().Screen, "Menu");
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(MenuTest, ABookOpenedFromTheMenuKeepsHiddenWhatTheBookHides) {
    drive::Driver driver;
    driver.Ready();
    driver.Wait(3);
    // The text has to be on the board first, or its absence from the book later would prove
    // nothing.
    ASSERT_TRUE(driver.See().Shows("Levels to unlock 3"));
    driver.Press("Home");
    driver.Wait(1);
    const drive::View menu = driver.See();
    // The iterator points into menu.Buttons, so the view is kept in a named variable for as long
    // as level is used.
    const auto level = std::ranges::find_if(menu.Buttons, [](const drive::SeenButton& button) {
        return button.Name.starts_with("Level ") && button.Enabled;
    });
    ASSERT_NE(level, menu.Buttons.end());
    driver.Press(level->Name);
    driver.Wait(4);
    const drive::View book = driver.See();
    ASSERT_EQ(book.Screen, "Sticking");
    EXPECT_FALSE(book.Shows("Levels to unlock 3") || book.Button("Delivery event")) << "The board's delivery button";
    // Asks the nodes themselves, which also covers panels that have no text or button to look for.
    for (const Ref<SceneNode>& panel : drive::Core().GameManager->UIHolder->OtherPanels)
        EXPECT_FALSE(panel->IsActiveSelf()) << panel->Name();
    EXPECT_EQ(driver.Errors(), 0);
}

// A level played in chapters is played alone: the one before it is played first, and none after it meanwhile.
TEST(MenuTest, AChapterLevelWaitsForTheLevelBeforeItAndLocksThoseAfterIt) {
    drive::Driver driver{{.Host = {.Remote = "none"}}};
    // With 84 levels completed Library is still to play, so Coast shows its card but refuses to
    // start; with 85 Library is done and Coast opens.
    drive::RelaunchWithLevelsCompleted(driver, 84);
    driver.Wait(2);
    drive::View view = driver.See();
    EXPECT_TRUE(view.Button("Card Library") && view.Button("Card ChapterCoast"));
    driver.Press("Card ChapterCoast");
    driver.Wait(0.3);
    EXPECT_TRUE(driver.See().Shows("Complete more sticker books to unlock"));
    // An empty board confirms that the press on the locked card started no level.
    EXPECT_EQ(drive::Core().GameManager->ItemManager->FieldObjectHolder->CountFieldObjects(), 0);

    drive::RelaunchWithLevelsCompleted(driver, 85);
    driver.Wait(2);
    view = driver.See();
    EXPECT_TRUE(view.Button("Card ChapterCoast") && view.Shows("Chapter 1"));
    // Museum comes after Coast and gets no card while Coast is being played.
    EXPECT_FALSE(view.Button("Card ChapterMuseum"));
    driver.Press("Card ChapterCoast");
    driver.Wait(0.3);
    EXPECT_GT(drive::Core().GameManager->ItemManager->FieldObjectHolder->CountFieldObjects(), 0);
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
