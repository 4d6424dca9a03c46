/*
 * Checks that a video grants a finished picture its four premium stickers, that the grant reaches
 * the level it was asked for, and that stickers granted early are placed in the same book. The
 * fixture brings the player to Ocean's finished picture; the last test stages its own game, just
 * before sticking.
 */
#include <gtest/gtest.h>

#include "drive/Staging.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/screens/MenuState.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"

namespace {

using namespace game;

/// Looks at the first level's finished picture, whose premium stickers are still to have.
class PicturePanel : public testing::Test {
protected:
    PicturePanel() {
        drive::RelaunchWithLevelsCompleted(Player, 1);
        Press("Home");
        Press("Level Ocean");
    }
    // Being in the destructor, the check also runs when a failed ASSERT has ended the test body
    // early.
    ~PicturePanel() override { EXPECT_EQ(Player.Errors(), 0); }

    void Press(std::string_view name) {
        Player.Press(name);
        Player.Wait(3);
    }

    static GameManager& Game() { return *drive::Core().GameManager; }

    // Initialised before the constructor's body, which already plays with it.
    drive::Driver Player{{.Host = {.Remote = "none"}}};
};

TEST_F(PicturePanel, AVideoReopensThePictureForItsPremiumStickersWhichEndWithoutABonus) {
    Press("Video");
    ASSERT_TRUE(Player.WaitUntil([&] { return Player.See().Button("Claim") != nullptr; }, 10));
    Press("Claim");
    EXPECT_TRUE(Player.See().Shows("PLACED 0/4"));
    Game().DebugStickStickers();
    Player.Wait(8);
    EXPECT_EQ(Player.See().Button("Video"), nullptr);
    Press("Continue");
    Player.Ready();
    EXPECT_EQ(Player.See().Screen, "MergeGame");
}

TEST_F(PicturePanel, AVideoThatIsAnsweredAfterThePlayerHasLeftStillGrantsItsOwnLevel) {
    // Calls the driver directly, as the fixture's Press would wait three seconds and might let the
    // video finish before the player leaves.
    Player.Press("Video");
    Game().EnterState<MenuState>();
    // Brings in a second level, so a grant that went to the latest level would show up on Wedding.
    Game().LevelsProvider->GetSceneParameters({LevelId::Wedding, 0});
    Player.Wait(10);
    auto& records = drive::Core().Save().LevelProperties;
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_TRUE((records[{LevelId::Ocean, 0}].ActiveAdditionalStickers));
    EXPECT_FALSE((records[{LevelId::Wedding, 0}].ActiveAdditionalStickers));

    Press("Level Ocean");
    Press("Claim");
    EXPECT_TRUE(Player.See().Shows("PLACED 0/4"));
}

TEST(PremiumStickers, ThoseGrantedBeforeThePictureWasFinishedAreNotOfferedAgain) {
    drive::Driver player({.Host = {.Remote = "none"}});
    drive::RelaunchReadyToStick(player);
    GameManager& game = *drive::Core().GameManager;
    // Set before the book opens, so the grant is already there when the ordinary stickers are
    // placed.
    game.LevelsProvider->CurrentLevel()->LevelProperties.ActiveAdditionalStickers = true;
    game.OpenStickerBook(game.LevelsProvider->CurrentLevel(), BookStateType::StickingStickers);
    player.Wait(4);
    game.DebugStickStickers();
    EXPECT_TRUE(player.WaitUntil([&] { return player.See().Shows("PLACED 0/4"); }, 5));
    EXPECT_EQ(player.Errors(), 0);
}

} // namespace
