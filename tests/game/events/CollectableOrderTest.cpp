/*
 * Checks orders that ask for collectables and track what was invested on two sides, actual and
 * visual. An order is invested in directly or paid from the player's resources, and the tests
 * compare what remains, what is missing and how often completion is signalled. The two sides can
 * differ until both have received the same investment.
 */
#include <gmock/gmock.h>

#include "game/core/resources/ItemResourceManager.h"
#include "game/events/quests/CollectableOrder.h"
#include "support/LogCapture.h"
#include "support/PlayerStateTest.h"

namespace {

using namespace game;
using enum ItemResourceType;

class CollectableOrderTest : public support::PlayerStateTest {
protected:
    CollectableOrderTest() { Resources.Init(Save, Config); }

    ItemResourceManager Resources;
};

TEST_F(CollectableOrderTest, WhatIsNotAskedForIsRefusedAndEachSideCompletesOnce) {
    // The capture has to exist before the order, whose constructor already logs the refused Water.
    support::LogCapture log;
    CollectableOrder order({{Soft, 30}}, CompositeCollectable{{Soft, 20}, {Water, 5}});
    EXPECT_EQ(log.Count("Water invested, but not required"), 1);
    EXPECT_EQ(order.ActuallyRemainingCollectables().OfType(Soft), 10);
    EXPECT_EQ(order.ActuallyRemainingCollectables().OfType(Water), 0);

    int completed = 0;
    order.ActuallyCompleted.Subscribe(Resources, [&] { ++completed; });
    order.ActuallyInvest(Collectable(Soft, 20));
    order.ActuallyInvest(Collectable(Soft, 5));
    // Investments past the goal are still counted, 20 + 20 + 5, while the remainder stops at
    // nothing and completion is not signalled again.
    EXPECT_EQ(order.ActuallyInvestedCollectables().OfType(Soft), 45);
    EXPECT_TRUE(order.ActuallyRemainingCollectables().Empty());
    EXPECT_EQ(completed, 1);
    // The later investments went to the actual side, so the visual side has not reached 30.
    EXPECT_FALSE(order.VisuallyEnough());
}

TEST_F(CollectableOrderTest, PayingTakesWhatThePlayerHasAndTellsWhatIsMissing) {
    // Adding the difference brings the count to exactly 12 whatever the starting amount is. It
    // happens before the listener below subscribes, so it is not recorded as a spend.
    Resources[Soft].AddTotalAmount(12 - Resources[Soft].ActualCount(), CollectableInitiatorType::Cheats);
    CollectableOrder order({{Soft, 30}}, CompositeCollectable{});
    EXPECT_FALSE(CollectableOrderExtensions::CanBeCompletelyFilled(order, Resources));
    EXPECT_EQ(CollectableOrderExtensions::MissingCollectables(order, Resources).OfType(Soft), 18);

    // The ledger reports the spend itself, so paying reports it once.
    std::vector<int> spends;
    Resources.OnResourceOutcome.Subscribe(Resources, [&](ItemResourceType type, int delta, CollectableInitiatorId) {
        if (type == Soft)
            spends.push_back(delta);
    });
    // Paying with too little is allowed: it takes the 12 there are and invests them on both sides,
    // leaving 18 of 30.
    CollectableOrderExtensions::Pay(order, Resources, CollectableInitiatorType::QuestPanel);
    EXPECT_THAT(spends, testing::ElementsAre(12));
    EXPECT_EQ(Resources[Soft].ActualCount(), 0);
    EXPECT_EQ(order.ActuallyRemainingCollectables().OfType(Soft), 18);
    EXPECT_EQ(order.VisuallyRemainingCollectables().OfType(Soft), 18);
}

TEST_F(CollectableOrderTest, AnOrderThatAsksForNothingIsDoneFromTheStart) {
    const CollectableOrder order(CompositeCollectable{}, CompositeCollectable{});
    // With nothing required, progress is defined as complete, since a plain quotient would be zero
    // by zero.
    EXPECT_EQ(order.VisuallyInvestProgress(), 1);
    EXPECT_EQ(order.VisuallyUniformInvestProgress(), 1);
    EXPECT_TRUE(order.ActuallyEnough() && order.VisuallyEnough());
}

} // namespace
