/*
 * Checks the arithmetic, text and JSON forms of a single resource amount and of a set of amounts
 * keyed by resource type. Results are compared as strings or rewritten JSON, so order and omitted
 * zeros are part of what is checked.
 */
#include <gmock/gmock.h>

#include "engine/json/JsonMapping.h"
#include "game/core/config/JsonDynamicSettings.h"
#include "game/core/resources/CompositeCollectable.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using enum ItemResourceType;

TEST(CollectableTest, AmountsClampAndCompareOnlyWithinAType) {
    support::LogCapture log;
    EXPECT_EQ((Collectable(Soft, 10) + Collectable(Hard, 2)).ToString(), "Soft=12");
    // Both sides clamp to zero: 10 - 15 and a constructed -1 give equal amounts.
    EXPECT_EQ(Collectable(Soft, 10) - Collectable(Soft, 15), Collectable(Soft, -1));
    EXPECT_TRUE(Collectable(Soft, 1) < Collectable(Soft, 2));
    EXPECT_THROW((void)(Collectable(Soft, 1) < Collectable(Hard, 2)), std::logic_error);
    EXPECT_EQ(Collectable(Soft, 5'000'000'000).IntAmount(), 2'147'483'647);
    EXPECT_EQ(log.Count("Can't convert 5000000000 to int."), 1);
}

TEST(CollectableTest, CompositeArithmetic) {
    // A repeated type is replaced, not summed: Soft ends at 10, not 15. Subtracting price later
    // clamps Soft to 0 and adds no Water entry, since purse holds none.
    const CompositeCollectable purse = {{Hard, 3}, {Soft, 5}, {Soft, 10}};
    const CompositeCollectable price = {{Soft, 15}, {Water, 2}};
    const std::pair<CompositeCollectable, const char*> cases[] = {
        {purse, "{Hard: 3}, {Soft: 10};"},
        {purse + price, "{Hard: 3}, {Soft: 25}, {Water: 2};"},
        {purse - price, "{Hard: 3}, {Soft: 0};"},
        {(purse - price).RemoveEmpty(), "{Hard: 3};"},
        {purse.Increase(Water, -3), "{Hard: 3}, {Soft: 10}, {Water: 0};"},
        {purse - purse, "Empty composite collectable"},
    };
    for (const auto& [composite, text] : cases)
        EXPECT_EQ(composite.AsVisualString(), text);

    EXPECT_EQ(purse.AsVisualString(nullptr, /*singleLine=*/false), "\n - Hard: 3\n - Soft: 10\n");
    EXPECT_THAT((purse + price).VisuallyOrderedKeys(), testing::ElementsAre(Soft, Hard, Water));
    EXPECT_FALSE(purse.Enough(price));
    EXPECT_TRUE((purse + price).Enough(price));
    EXPECT_EQ(purse.Diff(price, Soft), 5);
}

TEST(CollectableTest, ACompositeIsReadFromItsOlderFormsToo) {
    const auto rewritten = [](const char* text) {
        return ToJsonText(FromJsonText<CompositeCollectable>(text), JsonDynamicSettings::Local());
    };
    // The three texts describe the same set. The numbers 5 and 15 stand for soft and hard, the -2
    // clamps to zero and is then left out, and the "$type" and "water" entries yield no element.
    for (const char* text :
         {R"([{"type": "Soft", "amount": 7}, {"type": "hard", "amount": -2}])",
          R"({"collectables": [{"type": 5, "amount": 7}, {"type": 15}]})",
          R"({"collectablesInternal": {"$type": "x", "water": {}, "Soft": {"amount": 7}, "15": {}}})"})
        EXPECT_EQ(rewritten(text), R"([{"type":"soft","amount":7},{"type":"hard"}])");
    EXPECT_EQ(rewritten("{}"), "[]");
    EXPECT_THROW(rewritten("5"), JsonError);
}

} // namespace
} // namespace game
