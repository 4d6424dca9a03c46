#include "game/common/kit/HandTurn.h"

#include "engine/base/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class HandTurnTest : public support::EngineTest {
protected:
    HandTurn& Hand(AnyNode parent, bool idle = false) {
        SceneNode& node = parent->AddChild("Hand");
        node.SetActive(false);
        HandTurn& hand = node.Add<HandTurn>();
        hand.IsIdleHint = idle;
        return hand;
    }

    static bool Seen(const HandTurn& hand) {
        const auto* group = hand.Node().Find<CanvasGroup>();
        return hand.IsActiveAndEnabled() && (!group || group->Alpha() > 0);
    }

    SceneNode& Root = Canvas::Overlay(Scenes::NewNode("Canvas")).Node();
};

// One hand is seen at a time: the first to come out keeps its turn over an equal, an idle hint gives way to any other
// hand, and a hand in a window comes before the rest. The next one's turn comes when the hand with it goes.
TEST_F(HandTurnTest, OneHandIsSeenAtATimeInTheOrderThatAPlayerShouldFollow) {
    SceneNode& window = Root.AddChild("Window");
    window.Add<CanvasGroup>().CatchesTouches = true;
    HandTurn& idle = Hand(Root, true);
    HandTurn& lesson = Hand(Root);
    HandTurn& later = Hand(Root);
    HandTurn& inWindow = Hand(window);

    idle.Node().SetActive(true);
    RunFrames();
    EXPECT_TRUE(Seen(idle));
    for (HandTurn* hand : {&lesson, &later})
        hand->Node().SetActive(true);
    RunFrames();
    EXPECT_FALSE(Seen(idle));
    EXPECT_TRUE(Seen(lesson));
    EXPECT_FALSE(Seen(later));

    inWindow.Node().SetActive(true);
    RunFrames();
    EXPECT_TRUE(Seen(inWindow));
    EXPECT_FALSE(Seen(lesson));

    for (HandTurn* gone : {&inWindow, &lesson}) {
        gone->Node().SetActive(false);
        RunFrames();
    }
    EXPECT_TRUE(Seen(later));
    EXPECT_FALSE(Seen(idle));
    later.Node().SetActive(false);
    RunFrames();
    EXPECT_TRUE(Seen(idle));
}

// A window's face over the fingertip hides the hand while it is open, and a face that holds the hand hides it not.
TEST_F(HandTurnTest, AWindowOverTheFingertipHidesTheHandWhileItIsOpen) {
    constexpr int CheckFrames = 6;
    HandTurn& hand = Hand(Root);
    hand.Node().SetPosition(Vec3(Screen::Size() / 2.0f, 0)).SetActive(true);
    SceneNode& window = Root.AddChild("Window");
    RectOf(window).Stretch();
    window.Add<Image>(Sprite::White());
    window.Add<CanvasGroup>().CatchesTouches = true;
    window.SetActive(false);
    RunFrames(CheckFrames);
    ASSERT_TRUE(Seen(hand));
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"opened", [&] { window.SetActive(true); }},
        {"closed", [&] { window.SetActive(false); }},
        {"opened with the hand in it",
         [&] {
             hand.Node().SetParent(window);
             window.SetActive(true);
         }},
    };
    const bool seen[] = {false, true, true};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].second();
        RunFrames(CheckFrames);
        EXPECT_EQ(Seen(hand), seen[i]) << "The window was " << steps[i].first;
    }
}

} // namespace
} // namespace game
