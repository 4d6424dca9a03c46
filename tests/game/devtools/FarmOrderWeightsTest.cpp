/*
 * Checks the text that lists each crop's share of the weights, in the order of the map.
 */
#include <gtest/gtest.h>

#include "game/farm/orders/FarmOrderController.h"

namespace game {
namespace {

TEST(FarmOrderWeights, EachCropShowsItsShareOfThePositiveWeights) {
    using enum ItemResourceType;
    struct Case {
        OrderedMap<ItemResourceType, int> Weights;
        std::string Text;
    };
    // Negative weights count as zero in the sum, so 30 of 30 + 10 is 75%. With no positive weight
    // each share is zero instead of a division by zero.
    for (const Case& c : {
             Case{{}, "Weights: empty"},
             Case{{{Soft, 30}, {Water, 10}, {Hard, -5}}, "Name \t Pct\nSoft: 75.00%\nWater: 25.00%\nHard: 0.00%"},
             Case{{{Tomato, 0}, {Wheat, -1}}, "Name \t Pct\nTomato: 0.00%\nWheat: 0.00%"},
             Case{{{Tomato, 1}, {Wheat, 2}}, "Name \t Pct\nTomato: 33.33%\nWheat: 66.67%"},
         })
        EXPECT_EQ(FarmOrderController::WeightsText(c.Weights), c.Text);
}

} // namespace
} // namespace game
