/*
 * Tests the pacing that allows or refuses an ad, the journal of calls kept on disk, and the
 * reading of a settings file. Time is handed to the pacing as plain numbers, so its cases need no
 * waiting. The journal and settings cases work on files in a TempFolder that each test makes for
 * itself.
 */
#include <gmock/gmock.h>

#include "engine/json/JsonMapping.h"
#include "host/native/AdPacing.h"
#include "host/native/Journal.h"
#include "host/native/NativeSettings.h"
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

    // The closings at 10 and 20 fill the limit of 2. At 109 the first is 99 old and still counts;
    // at 110 it is 100 old and has dropped out, which leaves one and lets the ad through. The
    // unlisted place belongs to no group, so the cap does not touch it.
    pacing.OnClosed(Rewarded, "capped", 10);
    EXPECT_TRUE(pacing.Ask(Rewarded, "capped", 11));
    pacing.OnClosed(Rewarded, "capped", 20);
    EXPECT_FALSE(pacing.Ask(Rewarded, "capped", 109));
    EXPECT_TRUE(pacing.Ask(Rewarded, "unlisted", 109));
    EXPECT_TRUE(pacing.Ask(Rewarded, "capped", 110));

    // All six asks come at 200, well short of 9999, so passing time cannot explain a yes: the
    // third ask in a row gets through. After each yes the ad is reported closed, and the next two
    // asks are refused again.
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

// Each of these left the game covered by an ad, stuck on the board, waiting for ever on its start or its source, or
// paying and reporting what no phone would.
TEST(NativeSettingsTest, ANumberOutsideItsRangeRefusesTheFileNamingTheMember) {
    const support::TempFolder temp;
    // Each pair is a text with a bad value and the quoted path that the error must contain. List
    // entries count from 0: of the rewards with types 2 and 9 the second is at fault, hence
    // rewards[1].
    const std::pair<const char*, const char*> refused[] = {
        {R"({"ads": {"interstitialSeconds": -1}})", "'ads.interstitialSeconds'"},
        {R"({"ads": {"rewardedSeconds": 1e9}})", "'ads.rewardedSeconds'"},
        {R"({"stepSeconds": -5})", "'stepSeconds'"},
        {R"({"stepSeconds": 3600})", "'stepSeconds'"},
        {R"({"downloadSeconds": -5})", "'downloadSeconds'"},
        {R"({"downloadSeconds": 0})", "'downloadSeconds'"},
        {R"({"bannerHeight": 100000})", "'bannerHeight'"},
        {R"({"bannerHeight": -1})", "'bannerHeight'"},
        {R"({"rii": {"seconds": -1}})", "'rii.seconds'"},
        {R"({"rii": {"rewards": [{"type": 2}, {"type": 9}]}})", "'rii.rewards[1].type'"},
        {R"({"rii": {"rewards": [{"amount": -1}]}})", "'rii.rewards[0].amount'"},
        {R"({"rii": {"rewards": [{"duration": 2000000000}]}})", "'rii.rewards[0].duration'"},
        {R"({"inPlay": {"revenue": -1e308}})", "'inPlay.revenue'"},
    };
    for (const auto& [settings, member] : refused) {
        const std::string file = temp.Write("native.json", settings);
        EXPECT_THAT([&] { NativeSettings::Read(file); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::StartsWith(file + ": "), testing::HasSubstr(member))))
            << settings;
    }

    // Values that must pass, some right beside refused ones: 0 against -1 for the interstitial,
    // 0.01 against 0 for the download. A refusal here would throw out of the test and fail it.
    const NativeSettings edges = NativeSettings::Read(temp.Write("native.json", R"({
        "ads": {"interstitialSeconds": 0, "rewardedSeconds": 30}, "stepSeconds": 5, "downloadSeconds": 0.01,
        "bannerHeight": 400, "rii": {"seconds": 0, "rewards": [{"type": 0}, {"type": 5, "duration": 604800}]},
        "inPlay": {"revenue": 1}})"));
    EXPECT_EQ(edges.Rii.Rewards.at(1).Duration, 604800);
}

} // namespace
} // namespace host
