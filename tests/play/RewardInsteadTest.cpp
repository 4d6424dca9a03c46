/*
 * Plays the game up to an ad break that offers a gift, and checks the popup, the halted board and
 * the notice that follows. Both tests fill in the native settings before Ready, spend time away to
 * bring the break on, and wait for the popup instead of expecting it at a fixed moment. Pressing
 * Watch leads on to the thanks.
 */
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/rii/YebKitRiiNotification.h"
#include "game/sdk/rii/YebKitRiiPopup.h"
#include "host/native/NativeSettings.h"

namespace game {
namespace {

/// Where every body on the board is.
std::vector<Vec3> Bodies() {
    std::vector<Vec3> places;
    for (const Ref<Rigidbody>& body : Scenes::FindAll<Rigidbody>())
        places.push_back(body->Node().Position());
    return places;
}

TEST(RewardInstead, TheGamesOwnAdBreakOffersAGiftWhileTheBoardWaits) {
    drive::Driver player;
    player.Native().Rii = {.Enabled = true, .Full = true};
    player.Ready();
    // Earlier shows stay in the same record, so the one show of this break is counted against the
    // number before it.
    const std::size_t showsBefore = player.Calls("showInterstitial").size();
    player.Away(200);
    ASSERT_TRUE(player.WaitUntil(YebKitRiiPopup::IsShowing, 120));
    EXPECT_TRUE(player.See().Shows("Skip the ad break?"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    // The positions are taken before the drag, so equality afterwards shows that neither the drag
    // nor the two seconds moved a body.
    const std::vector<Vec3> board = Bodies();
    const double frozen = engine::Time::Now();
    player.Drag({300, 1500}, {700, 1200});
    player.Wait(2);
    EXPECT_EQ(engine::Time::Now(), frozen);
    // An empty board would equal itself and prove nothing.
    EXPECT_FALSE(board.empty());
    EXPECT_EQ(Bodies(), board);

    player.Press("Watch");
    EXPECT_EQ(engine::Time::Scale(), 1);
    player.Wait(5.5);
    EXPECT_TRUE(player.See().Shows("Thanks for watching!"));
    player.Wait(5);
    EXPECT_FALSE(YebKitRiiPopup::IsShowing());
    EXPECT_EQ(player.Calls("showInterstitial").size(), showsBefore + 1);
    EXPECT_EQ(player.Calls("showRewarded").size(), 0u);
    player.Wait(30);
    EXPECT_EQ(player.Errors(), 0);
}

// The notice of the gift comes in below the HUD, on a phone with a notch as well.
TEST(RewardInstead, TheNoticeOfTheGiftLiesBelowTheHud) {
    for (const bool notch : {false, true}) {
        SCOPED_TRACE(notch ? "with a notch" : "without a notch");
        drive::Driver player{{.Host = {.Size = {1080, notch ? 2400 : 1920}, .Notch = notch}}};
        player.Native().Rii = {.Enabled = true, .Full = true};
        player.Ready();
        player.Away(200);
        ASSERT_TRUE(player.WaitUntil(YebKitRiiPopup::IsShowing, 120));
        player.Press("Watch");
        ASSERT_TRUE(player.WaitUntil([&] { return player.See().Shows("Thanks for watching!"); }, 10));
        player.Wait(0.5);
        const drive::View seen = player.See();
        // The tag under the energy counter is the lowest part of the HUD.
        const auto tag = std::ranges::find(seen.Texts, "MAX", &drive::SeenText::Text);
        ASSERT_NE(tag, seen.Texts.end());
        // Seen boxes have y growing downwards and screen rects upwards, so the centre is flipped
        // before half the height is taken off to reach the lower edge.
        const float hudBottom = drive::FlipY(tag->Centre).y - tag->Size.y / 2;
        EXPECT_LT(RectOf(*YebKitRiiNotification::GetInstance().root).ScreenRect().Max.y, hudBottom);
    }
}

} // namespace
} // namespace game
