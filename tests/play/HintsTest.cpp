#include <gmock/gmock.h>

#include "drive/Staging.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/GameEventManager.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"
#include "game/events/delivery/DeliveryEventButton.h"

// A player is shown one hand at a time, and each points at what it asks for.
namespace {

using namespace game;

class HintsTest : public testing::Test {
protected:
    ~HintsTest() override { EXPECT_EQ(Player.Errors(), 0); }

    /// The most hands seen at once over that many seconds.
    int MostHandsOver(double seconds) {
        std::size_t most = 0;
        for (double waited = 0; waited < seconds; waited += Step) {
            Player.Wait(Step);
            most = std::max(most, Player.See().Hands.size());
        }
        return static_cast<int>(most);
    }

    static constexpr double Step = 0.25;
    drive::Driver Player{{.Host = {.Remote = "everything-on"}}};
};

// The delivery's OPEN asks for a tap while the idle hint would point at the board: the delivery comes first, and the
// idle hint waits until it is done.
TEST_F(HintsTest, TheDeliverysHandComesBeforeTheIdleHint) {
    drive::RelaunchWithLevelsCompleted(
        Player, 3, [](CoreProperties& save) { save.TutorialsProperties.DeliveryPopupTutorial = 0; });
    Player.Press("Got it");
    Player.Wait(1);
    Player.Press("Delivery event");
    Player.Wait(1);
    BaseDeliveryMapEventController& delivery = *drive::Core().GameManager->GameEventManager->GetRunningDelivery();
    delivery.KeyStickerItemResource().AddTotalAmount(2, CollectableInitiatorType::Cheats);
    delivery.DeliveryEventButton->UpdateState();
    Player.Wait(1);
    Player.Press("Delivery action");
    Player.Wait(1);
    Player.Press("Free skip");
    Player.Wait(1);
    const drive::View before = Player.See();
    const drive::SeenButton* open = before.Button("Delivery action");
    ASSERT_TRUE(open);

    EXPECT_EQ(MostHandsOver(20), 1);
    const drive::View view = Player.See();
    ASSERT_EQ(view.Hands.size(), 1u);
    EXPECT_TRUE((drive::Box{view.Hands.front().Tip, {}}).Meets(*open)) << "It points at OPEN";
}

// A window over the button that a hand points at takes the tap that the hand asks for: the hand waits until the window
// has gone, whether it is a dimmed popup or a window that fills the screen.
TEST_F(HintsTest, AHandWaitsWhileAWindowCoversWhatItPointsAt) {
    drive::RelaunchWithLevelsCompleted(Player, 6);
    for (const char* window : {"Settings", "Shop"}) {
        ASSERT_EQ(MostHandsOver(2), 1) << "The album's hand, before " << window;
        Player.Press(window);
        ASSERT_FALSE(Player.See().Windows.empty()) << window;
        EXPECT_EQ(MostHandsOver(2), 0) << window;
        if (Player.See().Button("Close"))
            Player.Press("Close");
        else
            Player.Key("Escape");
        Player.Wait(1);
        ASSERT_TRUE(Player.See().Windows.empty()) << window;
    }
    EXPECT_EQ(MostHandsOver(2), 1) << "The hand comes back";
}

// The curtain that comes down while the screen changes hides all beneath it, the hands as well as the buttons: the
// album's hand was listed under it on the way to the farm.
TEST_F(HintsTest, NoHandIsSeenUnderTheCurtain) {
    drive::RelaunchWithLevelsCompleted(Player, 6);
    ASSERT_EQ(MostHandsOver(1), 1) << "The album's hand";
    Player.Press("Farm");
    const auto down = [] {
        const auto core = CoreContainer::Instance();
        return core && core->GameManager->UIHolder->LoadingController->IsLoading();
    };
    int covered = 0;
    int withHands = 0;
    for (int frame = 0; down() && frame < 600; ++frame) {
        const drive::View view = Player.See();
        if (view.Buttons.empty()) {
            ++covered;
            withHands += view.Hands.empty() ? 0 : 1;
        }
        Player.RunFrames(1);
    }
    EXPECT_GT(covered, 10) << "The curtain hid the buttons";
    EXPECT_EQ(withHands, 0) << "of " << covered << " frames under the curtain";
}

} // namespace
