/*
 * Exercises ItemResourceManager over the fixture's save and configuration. A resource has two
 * counts: the actual one, which is the ledger kept in the save, and the visual one, which the
 * player sees and which may lag behind. AddActualAmount moves the first, AddVisualAmount the
 * second and AddTotalAmount both, so the tests mix these calls and watch the events, the log and
 * the counts after a reload.
 */
#include <climits>

#include "game/core/resources/ItemResourceManager.h"
#include "support/PlayerStateTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using enum ItemResourceType;

constexpr CollectableInitiatorId Cheat = CollectableInitiatorType::Cheats;

class ItemResourceTest : public support::PlayerStateTest {
protected:
    ItemResourceTest() { _resources.Init(Save, Config); }

    ItemResourceManager _resources;
};

TEST_F(ItemResourceTest, EveryHeldResourceComesBackFromTheSave) {
    EXPECT_EQ(_resources[Soft].ActualCount(), 10);
    EXPECT_EQ(_resources[FarmLevel].ActualCount(), 1);
    EXPECT_EQ(_resources[Water].ActualCount(), 15);
    EXPECT_THROW(_resources[ColorSphere], std::out_of_range);

    std::vector<ItemResourceType> held = EnumValues<ItemResourceType>();
    std::erase_if(held, [&](ItemResourceType type) { return !_resources.ContainsKey(type); });
    ASSERT_EQ(held.size(), 23u);
    for (const bool emptied : {false, true}) {
        // In the first round a type is given its own enum number as its count, so two resources
        // swapped in the save would show up. The second round checks that a zero is also restored,
        // not replaced by a starting amount.
        const auto wanted = [&](ItemResourceType type) { return emptied ? 0 : static_cast<int>(type); };
        for (const ItemResourceType type : held)
            _resources[type].AddActualAmount(wanted(type) - _resources[type].ActualCount(), Cheat);

        CoreProperties relaunched = Read(Written(Save).Dump());
        ItemResourceManager resources;
        resources.Init(relaunched, Config);
        for (const ItemResourceType type : held)
            EXPECT_EQ(resources[type].VisualCount(), wanted(type)) << EnumName(type);
    }
}

TEST_F(ItemResourceTest, TheLedgerClampsButAnalyticsHearsWhatWasAsked) {
    std::vector<std::string> heard;
    const auto listen = [&](const char* direction) {
        return [&, direction](ItemResourceType type, int amount, CollectableInitiatorId initiator) {
            heard.push_back(fmt::format("{} {} {} {} -> {}", initiator.AsLogString(), direction, amount, type,
                                        _resources[type].ActualCount()));
        };
    };
    _resources.OnResourceIncome.Subscribe(Process(), listen("adds"));
    _resources.OnResourceOutcome.Subscribe(Process(), listen("takes"));

    // Hard starts at 80. INT_MIN has no positive int counterpart, so it is announced as
    // 2147483647, and the last call is announced as 50 although nothing is left to take.
    for (const int amount : {0, INT_MAX, INT_MIN, -50})
        _resources[Hard].AddTotalAmount(amount, Cheat);

    EXPECT_THAT(heard, ElementsAre("Cheats takes 0 Hard -> 80", "Cheats adds 2147483647 Hard -> 2147483647",
                                   "Cheats takes 2147483647 Hard -> 0", "Cheats takes 50 Hard -> 0"));
    EXPECT_EQ(_resources[Hard].VisualCount(), 0);
}

TEST_F(ItemResourceTest, TheShownCountTrailsTheLedgerAndNeverPassesIt) {
    std::vector<int> shownCrops;
    _resources.OnVisualFarmItemChanged.Subscribe(Process(),
                                                 [&](ItemResource& crop) { shownCrops.push_back(crop.VisualCount()); });
    _resources[Hard].AddTotalAmount(1, Cheat);
    _resources[Carrot].AddActualAmount(5, Cheat);
    EXPECT_EQ(Save.ItemResourceCounts.At(Carrot), 5);
    _resources[Carrot].AddVisualAmount(2);
    // 2 + 5 would show 7 while the ledger holds 5, so the count stops at 5 and the excess is
    // logged.
    _resources[Carrot].AddVisualAmount(5);

    EXPECT_THAT(shownCrops, ElementsAre(2, 5));
    EXPECT_THAT(Log.Lines, ElementsAre("[ItemResource]: Carrot Item visual count 7 is greater than 5;"));
}

// A spend of more than is shown takes the rest from icons still in the air, which then land on nothing; only a landing
// beyond what such spends took is a mismatch.
TEST_F(ItemResourceTest, ASpendWhileIconsFlyLeavesTheirLandingQuiet) {
    std::vector<int> shown;
    _resources[Carrot].OnVisualCountChanged.Subscribe(Process(), [&](int count) { shown.push_back(count); });
    _resources[Carrot].AddTotalAmount(3, Cheat);
    _resources[Carrot].AddActualAmount(5, Cheat);
    // The ledger goes from 8 to 2. Of the 6 spent, 3 come off the shown count and 3 are owed by
    // icons in flight. Of the five landings below, two raise the count to 2 and three are
    // absorbed, still raising the event with an unchanged 2.
    _resources[Carrot].AddTotalAmount(-6, Cheat);
    for (int icon = 0; icon < 5; ++icon)
        _resources[Carrot].AddVisualAmount(1);
    EXPECT_THAT(shown, ElementsAre(3, 0, 1, 2, 2, 2, 2));
    EXPECT_THAT(Log.Lines, testing::IsEmpty());
    _resources[Carrot].AddVisualAmount(1);

    // Spending beyond the 80 held clamps to 0 and leaves no debt for flying icons, so the next
    // landing is a mismatch.
    _resources[Hard].AddTotalAmount(-1000, Cheat);
    _resources[Hard].AddVisualAmount(1);

    _resources[Soft].AddActualAmount(4, Cheat);
    _resources[Soft].AddTotalAmount(-12, Cheat);
    // After 14 - 12 the ledger is 2, with 2 owed by icons. Showing the actual count settles that
    // debt too, so one more landing is logged as 3 against 2.
    _resources[Soft].ShowActualCount();
    EXPECT_EQ(_resources[Soft].VisualCount(), 2);
    _resources[Soft].AddVisualAmount(1);

    EXPECT_THAT(Log.Lines, ElementsAre("[ItemResource]: Carrot Item visual count 3 is greater than 2;",
                                       "[ItemResource]: Hard Item visual count 1 is greater than 0;",
                                       "[ItemResource]: Soft Item visual count 3 is greater than 2;"));
}

} // namespace
} // namespace game
