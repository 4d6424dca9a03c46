/*
 * Checks the price of skipping a delivery: seconds left times the multiplier, divided by a
 * hundred, cut to a whole number and kept between one and the largest int.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "game/events/delivery/DeliveryEventButton.h"

namespace {

using game::DeliveryEventButton;

TEST(DeliverySkipPrice, AGemAHundredSecondsAtLeastOneAndNeverPastTheLargestInteger) {
    struct Case {
        std::optional<float> SecondsLeft;
        float Multiplier;
        int Price;
    };
    // 1899 seconds cost 18, not 19. An unknown time, a negative multiplier and NaN fall to the
    // minimum, and infinity to the maximum.
    const Case cases[] = {
        {1800, 1, 18},
        {1899, 1, 18},
        {50, 1, 1},
        {std::nullopt, 1, 1},
        {3600, 0.5f, 18},
        {3600, -1, 1},
        {3600, std::nanf(""), 1},
        {3600, 1e30f, std::numeric_limits<int>::max()},
        {std::numeric_limits<float>::infinity(), 1, std::numeric_limits<int>::max()},
    };
    for (const Case& each : cases)
        EXPECT_EQ(DeliveryEventButton::SkipPriceFor(each.SecondsLeft, each.Multiplier), each.Price)
            << each.SecondsLeft.value_or(-1) << " " << each.Multiplier;
}

} // namespace
