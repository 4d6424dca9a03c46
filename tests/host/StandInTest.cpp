#include <gmock/gmock.h>

#include "engine/json/JsonMapping.h"
#include "host/native/AdPacing.h"
#include "host/native/Journal.h"
#include "support/TempFolder.h"

namespace host {
namespace {

using enum AdKind;

TEST(AdPacingTest, AppliesPlacesAndGroups) {
    AdPacing pacing(false);
    pacing.Configure(engine::FromJsonText<game::RemoteConfig>(R"({
        "ads_places": [{"place": "off", "status": "off"}, {"place": "capped", "group": "cap"},
                       {"place": "forced", "group": "force"}],
        "ads_groups": [{"group": "cap", "skip_period_duration": 100, "skip_period_limit": 2},
                       {"group": "force", "skip_after_start": 9999, "force_impression_every": 3}]})"));
    EXPECT_FALSE(pacing.Ask(Rewarded, "off", 1000));

    pacing.OnClosed(Rewarded, "capped", 10);
    EXPECT_TRUE(pacing.Ask(Rewarded, "capped", 11));
    pacing.OnClosed(Rewarded, "capped", 20);
    EXPECT_FALSE(pacing.Ask(Rewarded, "capped", 109));
    EXPECT_TRUE(pacing.Ask(Rewarded, "unlisted", 109));
    EXPECT_TRUE(pacing.Ask(Rewarded, "capped", 110));

    for (const bool expected : {false, false, true, false, false, true}) {
        EXPECT_EQ(pacing.Ask(Interstitial, "forced", 200), expected);
        if (expected)
            pacing.OnClosed(Interstitial, "forced", 200);
    }
}

TEST(JournalTest, RotatesBySizeAcrossRuns) {
    const support::TempFolder temp;
    const engine::DataFolder folder(temp.Path());
    for (int run = 0; run < 5; ++run)
        Journal(folder, 90).Record(1.5, "call", std::array<engine::NativeValue, 2>{run, "x"});

    EXPECT_EQ(folder.Read(Journal::FileName), R"({"t":1.5,"call":"call","args":[4,"x"]})"
                                              "\n");
    EXPECT_EQ(folder.SizeOf(Journal::OlderFileName), 2 * folder.SizeOf(Journal::FileName));
}

} // namespace
} // namespace host
