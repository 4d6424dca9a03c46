#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Staging.h"
#include "game/board/menu/DeliveryMenuPictureLevelPanel.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"

namespace {

using namespace game;

TEST(MenuTest, ItOpensAtTheLastCompletedLevelScrollsWithAScreenfulAliveAndLeadsBack) {
    drive::Driver driver;
    drive::RelaunchWithLevelsCompleted(driver, 3, [](CoreProperties& save) {
        const LevelCyclicId next{LevelId::Adventure, 0};
        save.LevelProperties[next] = {.Id = next, .CompletedStickers = {0, 1}};
    });
    driver.Press("Home");
    driver.Wait(1);
    drive::View view = driver.See();
    EXPECT_TRUE(view.Shows("Pirates") && view.Shows("2 / "));
    EXPECT_FALSE(view.Button("Level Ocean") || view.Button("Trash") || view.Button("Home"));

    for (int swipe = 0; swipe < 4; ++swipe)
        driver.Drag({540, 1400}, {540, 400}, 0.2);
    driver.Wait(3);
    view = driver.See();
    EXPECT_TRUE(view.Shows("Locked"));
    for (const drive::SeenButton& button : view.Buttons)
        EXPECT_FALSE(button.Name.starts_with("Level ") && button.Enabled) << button.Name;
    const SceneNode& menu = drive::Core().GameManager->UIHolder->MenuPanel->Node();
    EXPECT_LE(menu.FindAllInChildren<MenuPictureLevelPanel>().size(), 6u);

    driver.Press("Delivery");
    EXPECT_FALSE(driver.See().Shows("Level 1"));
    EXPECT_FALSE(menu.FindAllInChildren<DeliveryMenuPictureLevelPanel>().empty());
    driver.Press("Classic");
    driver.Wait(1);
    EXPECT_TRUE(driver.See().Button("Level Pirates"));

    driver.Press("Play");
    driver.Wait(2);
    view = driver.See();
    EXPECT_TRUE(view.Button("Card Adventure") && view.Button("Home"));
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
