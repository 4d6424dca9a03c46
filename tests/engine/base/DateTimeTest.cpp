/*
 * Checks parsing, printing and arithmetic of dates and spans against a clock the tests control.
 * The fixture provides a VirtualClock, so a text without a zone takes that clock's offset, +01:00
 * until a test changes it. The last test provides a SystemClock instead and sets TZ itself.
 */
#include <cstdlib>
#include <limits>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Global.h"

using namespace engine;

namespace {

class DateTimeTest : public testing::Test {
protected:
    DateTimeTest() { Provide<Clock>(_clock); }

    VirtualClock _clock;
};

TEST_F(DateTimeTest, TextKeepsTheInstantAndTheKind) {
    // An instant is kept and rewritten in the clock's zone: 00:10 at +05:30 is 18:40 UTC, hence
    // 19:40+01:00 the day before. Text ending in Z keeps its Z. Digits past the seventh are cut,
    // not rounded, and an instant past year 9999 becomes the last one.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-05-01T18:03:07.25+01:00", "2024-05-01T18:03:07.25+01:00"},
        {"2024-05-01T18:03:07.123456789Z", "2024-05-01T18:03:07.1234567Z"},
        {"2024-03-01T00:10:00+05:30", "2024-02-29T19:40:00+01:00"},
        {"2024-12-31T23:00:00-02:00", "2025-01-01T02:00:00+01:00"},
        {"2024-05-01 18:03", "2024-05-01T18:03:00+01:00"},
        {"2024-05-01", "2024-05-01T00:00:00+01:00"},
        {"9999-12-31T23:59:59-12:00", "9999-12-31T23:59:59.9999999+00:00"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), written);
    EXPECT_TRUE(DateTime::Parse("0001-01-01T00:00:00")->IsZero());
}

TEST_F(DateTimeTest, RefusesWhatIsNotADate) {
    for (const char* text : {"", "soon", "2023-02-29", "0000-01-01", "2024-13-01", "2024-05-01T24:00:00",
                             "2024-05-01T10:00:00.", "2024-05-01T10:00:00+", "2024-05-01T10:00:00Zx"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(DateTimeTest, AChangeOfZoneAddsNoTime) {
    const DateTime before = DateTime::Now();
    _clock.SetUtcOffset(TimeSpan::FromHours(-11));
    _clock.Advance(5);

    // Differences go by the instant, so moving the offset from +1 to -11 hours adds nothing to the
    // 5 seconds.
    EXPECT_EQ(DateTime::Now() - before, TimeSpan::FromSeconds(5));
    EXPECT_EQ(DateTime::Now(), DateTime::UtcNow());
    EXPECT_EQ(DateTime::Now().Date().ToString(), "2026-01-04T00:00:00-11:00");
    EXPECT_EQ(DateTime::Now().DayOfWeek(), 0);

    // Only the wall clock steps back: 5 - 100 gives -95, while the monotonic time stays at 5.
    _clock.ShiftWallClock(-100);
    EXPECT_EQ(_clock.Monotonic(), 5);
    EXPECT_EQ(DateTime::Now() - before, TimeSpan::FromSeconds(-95));
}

TEST_F(DateTimeTest, SpansSaturate) {
    // Infinity becomes the longest span, which sums, negation and dates then stop at instead of
    // wrapping round. NaN becomes zero.
    const TimeSpan huge = TimeSpan::FromSeconds(std::numeric_limits<double>::infinity());
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan());
    EXPECT_EQ(huge + huge, huge);
    EXPECT_EQ(-huge - huge, -huge);
    EXPECT_EQ((DateTime::UtcNow() + huge).Calendar().Year, 9999);
    EXPECT_TRUE((DateTime::Now() - huge).IsZero());
    EXPECT_EQ(TimeSpan::Parse(huge.ToString()), huge);
}

TEST_F(DateTimeTest, SpanText) {
    // 604000 seconds are 6 days and 85600 seconds, which is 23:46:40. A fraction is written with
    // seven digits.
    const std::pair<double, const char*> cases[] = {
        {120, "00:02:00"}, {7.5, "00:00:07.5000000"}, {604000, "6.23:46:40"}, {-90000.25, "-1.01:00:00.2500000"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), TimeSpan::FromSeconds(seconds));
    }
    for (const char* text : {"", "12", "00:60:00", ".00:00:01", "99999999999.00:00:00"})
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}

TEST(SystemClockTest, FollowsSummerTime) {
    SystemClock clock;
    Provide<Clock>(clock);
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Clocks go from 02:00 to 03:00 that night, so the offset must come from the date parsed, not
    // from the present.
    EXPECT_EQ(DateTime::Parse("2026-03-29T01:30:00")->ToString(), "2026-03-29T01:30:00+01:00");
    EXPECT_EQ(DateTime::Parse("2026-03-29T03:30:00")->ToString(), "2026-03-29T03:30:00+02:00");
    unsetenv("TZ");
}

} // namespace
