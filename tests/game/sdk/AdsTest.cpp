/*
 * Drives the ad calls of YebKit against a simulated native side and checks when, and how often,
 * the game hears back. A test launches the game with a remote configuration, asks for an ad, moves
 * the clock on with Play->Wait, and then reads what came of it. Callbacks and the Witness
 * component write into the one list Heard, so the order of its words is the order of events. The
 * native side is set by the second argument of Launch, or through Play->Native() while the game
 * runs.
 */
#include "engine/input/Input.h"
#include "support/SdkTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The place "free" is not paced.
constexpr const char* Unpaced = R"({"ads_places": [{"place": "free", "group": "g"}], "ads_groups": [{"group": "g"}])";

class AdsTest : public support::SdkTest {
protected:
    /// Writes down what the game would notice.
    struct Witness : Component {
        // Writes into the fixture's own list, so that its words fall in one order with those of
        // the callbacks.
        explicit Witness(std::vector<std::string>& heard) : Heard(heard) {}

        void OnPause(bool paused) override { Heard.push_back(paused ? "pause" : "resume"); }
        void Update() override {
            // Polled once per update; the word is written only if an update still runs after the
            // cancel and before the pause.
            if (Input::PointerCanceled())
                Heard.push_back("cancel");
        }

        std::vector<std::string>& Heard;
    };

    // Unpaced lacks its closing brace, which is added here; moreSections must therefore begin with
    // a comma.
    void LaunchUnpaced(const std::string& moreSections = "") { Launch(Unpaced + moreSections + "}"); }

    // The word is captured by value because the action may run long after this call has returned.
    Action Note(std::string word) {
        return {Process(), [this, word] { Heard.push_back(word); }};
    }

    // With a scene node as owner, the callback is dropped when that node is destroyed.
    Callback<bool> NoteReward(Owner owner = Process()) {
        return {owner, [this](bool rewarded) { Heard.push_back(rewarded ? "reward" : "nothing"); }};
    }

    std::vector<std::string> Heard;
};

TEST_F(AdsTest, AnAdPausesTheGameAndAnswersAfterItResumes) {
    LaunchUnpaced();
    Scenes::NewNode("Witness").Add<Witness>(Heard);
    // The finger goes down before the ad and is never lifted, so the ad has a touch to cancel.
    Play->Down(0, {500, 500});
    YebKit::showRewarded("any product id", NoteReward());
    EXPECT_THAT(Heard, IsEmpty());

    Play->Wait(4.5);
    EXPECT_TRUE(Play->See().Shows("stands in for an ad"));
    // The ad has already paused the game: going away and coming back under it must add neither a
    // second pause nor an early resume.
    Play->Away(100);
    EXPECT_THAT(Heard, ElementsAre("cancel", "pause"));
    Play->Wait(10);
    // The resume comes before the reward, so the callback acts on a running game.
    EXPECT_THAT(Heard, ElementsAre("cancel", "pause", "resume", "reward"));
    EXPECT_THAT(Play->See().Texts, IsEmpty());
}

TEST_F(AdsTest, ARewardedShowIsAnsweredOnceWhateverBecomesOfIt) {
    // No fill, a refusal, an early close and a native call that throws: each must end in one
    // answer of false.
    for (const char* native : {R"({"ads": {"fill": false}})", R"({"ads": {"refuse": true}})",
                               R"({"ads": {"closeEarly": true}})", R"({"throwing": ["showRewarded"]})"}) {
        Launch("{}", native);
        YebKit::showRewarded("place", NoteReward());
        Play->Wait(10);
        // The exchange empties the list for the next round, and the ten seconds before it would
        // reveal a second answer.
        EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("nothing")) << native;
    }

    Launch();
    YebKit::showRewarded("place", NoteReward());
    Play->Wait(1);
    Play->Press("CloseAd");
    Play->Wait(10);
    EXPECT_THAT(Heard, ElementsAre("nothing"));
}

TEST_F(AdsTest, ARefusedInterstitialNeverClosesAndLeavesNothingPending) {
    LaunchUnpaced();
    Play->Native().Ads.Refuse = true;
    // The false returned here is the whole answer; "refused" must never be heard.
    EXPECT_FALSE(YebKit::showInterstitial("free", Note("refused")));
    Play->Native().Ads.Refuse = false;
    Play->Wait(1);
    EXPECT_TRUE(YebKit::showInterstitial("free", Note("closed")));
    Play->Wait(2.1);
    EXPECT_THAT(Heard, ElementsAre("closed"));
}

TEST_F(AdsTest, ASecondShowIsRefusedButOneFromInsideTheCallbackIsNot) {
    LaunchUnpaced();
    const auto showAnother = [this](bool) {
        Heard.push_back("first");
        YebKit::showRewarded("place", NoteReward());
    };
    // Makes sure that an ad is there, so that the refusals below can only come from the one being
    // shown.
    ASSERT_TRUE(YebKit::isInterstitialAvailable("free"));
    YebKit::showRewarded("place", {Process(), showAnother});
    YebKit::showRewarded("place", NoteReward());
    EXPECT_FALSE(YebKit::showInterstitial("free", Note("closed")));
    EXPECT_FALSE(YebKit::showInterstitialWithPopup("free", 1, Note("shown"), Note("closed")));
    Play->Wait(12);
    // The second show is refused at once with "nothing"; the first ad then ends with "first", and
    // the show made inside its callback earns "reward".
    EXPECT_THAT(Heard, ElementsAre("nothing", "first", "reward"));
}

TEST_F(AdsTest, ACallbackEndsWithItsOwnerAndFreesItsSlot) {
    Launch();
    SceneNode& item = Scenes::NewNode("Item");
    YebKit::showRewarded("place", NoteReward(item));
    // The owner goes while the ad is on: its callback must stay silent, yet the slot must be free
    // for the next show.
    item.Destroy();
    Play->Wait(6);
    EXPECT_THAT(Heard, IsEmpty());
    YebKit::showRewarded("place", NoteReward());
    Play->Wait(6);
    EXPECT_THAT(Heard, ElementsAre("reward"));
}

TEST_F(AdsTest, QueriesAreLimitedByAClockThatCannotBeSetBack) {
    LaunchUnpaced();
    EXPECT_FALSE(YebKit::isInterstitialAvailable("paced"));
    Play->Wait(0.4);
    EXPECT_FALSE(YebKit::isInterstitialAvailable("free")) << "The last answer, whatever the place";
    Play->ShiftClock(-3600);
    Play->Wait(0.1);
    EXPECT_TRUE(YebKit::isInterstitialAvailable("free"));
    // Three queries make two native calls: the one at 0.4 seconds repeats the last answer, and the
    // one at 0.5 asks again although the wall clock went back an hour.
    EXPECT_EQ(Play->Calls("isInterstitialAvailable").size(), 2u);
}

TEST_F(AdsTest, InterstitialsKeepClearOfTheStartAndOfOtherAds) {
    const auto secondsUntilAvailable = [this] {
        int seconds = 0;
        // The cap of 300 ends the loop if no ad ever becomes available.
        for (; !YebKit::isInterstitialAvailable("ad_interstitial_regular") && seconds < 300; ++seconds)
            Play->Wait(1);
        return seconds;
    };
    for (const char* source : {"none", "everything-on", "variants"}) {
        SCOPED_TRACE(source);
        Play.reset();
        // An empty data folder makes this a first start, which waits 180 seconds; the relaunch
        // below keeps the folder and waits 60.
        std::filesystem::remove_all(Temp / "data");
        LaunchFrom(source);
        EXPECT_EQ(secondsUntilAvailable(), 180);
        YebKit::showInterstitial("ad_interstitial_regular");
        // Counting starts while the ad is still on, so its own seconds are included.
        EXPECT_NEAR(secondsUntilAvailable(), 122, 1);
        YebKit::showRewarded("place", {});
        Play->Wait(1);
        EXPECT_NEAR(secondsUntilAvailable(), 124, 1);
        LaunchFrom(source);
        EXPECT_EQ(secondsUntilAvailable(), 60);
    }
    EXPECT_EQ(Log.Count("stays as it was"), 0);
}

TEST_F(AdsTest, TheCountdownWaitsOutAPauseAndRefusesASecondOne) {
    LaunchUnpaced();
    EXPECT_TRUE(YebKit::showInterstitialWithPopup("free", 0, Note("shown"), Note("closed")));
    EXPECT_FALSE(YebKit::showInterstitialWithPopup("other", 0, Note("second"), Note("second")));
    // The refused place comes first, then the place whose countdown is running.
    EXPECT_EQ(LastCall("trackEvent"), R"(["pk_interstitial_popup_skip",0,0,0,0,"other","free","",""])");

    Play->Wait(2.5);
    Play->Away(30);
    EXPECT_TRUE(Play->See().Shows("3"));
    Play->Wait(2.4);
    // The 30 seconds away do not count: 2.5 + 2.4 = 4.9 seconds of play are still short of the
    // end.
    EXPECT_EQ(LastCall("showInterstitial"), "none");
    Play->Wait(2.4);
    EXPECT_THAT(Heard, ElementsAre("shown", "closed"));
}

TEST_F(AdsTest, ACountdownOfNoLengthWithNoAdAtItsEndStillCloses) {
    LaunchUnpaced(R"(, "ads_settings": {"pk_interstitial_popup_delay": 0})");
    Play->Native().Ads.Refuse = true;
    EXPECT_TRUE(YebKit::showInterstitialWithPopup("free", 0, {}, Note("closed")));
    Play->Wait(3);
    EXPECT_THAT(Heard, ElementsAre("closed"));
}

TEST_F(AdsTest, ADebugUserCanSwitchAdsOff) {
    Launch(R"({"runtime": {"debug": 1}})", R"({"ads": {"fill": false}})");
    YebKit::OpenSupportPage("");
    Play->Wait(1);
    for (const char* button : {"Interstitials", "RewardedAds", "Close"})
        Play->Press(button);
    EXPECT_THAT(Play->See().Buttons, IsEmpty());

    EXPECT_TRUE(YebKit::isRewardedAvailable("place"));
    YebKit::showRewarded("place", NoteReward());
    EXPECT_TRUE(YebKit::showInterstitialWithPopup("place", 3, Note("shown"), Note("closed")));
    // Nothing was waited for: with ads switched off, the callbacks run within the calls, though
    // the native side has no fill.
    EXPECT_THAT(Heard, ElementsAre("reward", "shown", "closed"));
}

TEST_F(AdsTest, OnlyTheGamesOwnRewardsInsteadOfInterstitialsReachIt) {
    Launch();
    YebKit::config().adRewardReceived.Subscribe(Process(), [this](const PKRewardData& reward) {
        Heard.push_back(fmt::format("{}x{}", static_cast<int>(reward.rewardType), reward.amount));
    });
    for (const char* reward : {R"({"type": 1, "amount": 20})", R"({"type": 4})", R"({"type": 99})", "{"})
        CallBack("onRewardInsteadInterstitialReceived", {reward});
    EXPECT_THAT(Heard, ElementsAre("1x20"));
    // Only the text that cannot be parsed is reported, and the event carries that text.
    EXPECT_EQ(LastCall("trackEvent"), R"(["pk_rii_error",0,0,0,0,"Failed to parse RII reward data.","{","",""])");
}

} // namespace
} // namespace game
