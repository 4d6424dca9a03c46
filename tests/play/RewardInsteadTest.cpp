#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneNode.h"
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
    const std::size_t showsBefore = player.Calls("showInterstitial").size();
    player.Away(200);
    ASSERT_TRUE(player.WaitUntil(YebKitRiiPopup::IsShowing, 120));
    EXPECT_TRUE(player.See().Shows("Skip the ad break?"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    const std::vector<Vec3> board = Bodies();
    const double frozen = engine::Time::Now();
    player.Drag({300, 1500}, {700, 1200});
    player.Wait(2);
    EXPECT_EQ(engine::Time::Now(), frozen);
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

} // namespace
} // namespace game
