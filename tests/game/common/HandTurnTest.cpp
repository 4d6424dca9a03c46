#include "game/common/kit/HandTurn.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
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

} // namespace
} // namespace game
