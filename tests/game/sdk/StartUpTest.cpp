/*
 * Checks how the game starts, where its remote configuration comes from, and how its services
 * behave when something fails. Tests launch with a document or an address, play the native side by
 * calling callbacks by name, and read the outcome from settings, calls, events, log and reports.
 * Files under Temp outlast a launch, so launching again within a test is a restart of the same
 * installation and shows what was kept. The sticker limit usually tells which document is in
 * force: it is 40 when no document sets it.
 */
#include <fstream>

#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "game/sdk/account/YebKitAuthButton.h"
#include "game/sdk/config/RemoteConfigManager.h"
#include "game/sdk/services/FileSystemService.h"
#include "game/sdk/services/NetworkService.h"
#include "game/sdk/services/YebKitAssets.h"
#include "host/native/Installation.h"
#include "support/LoopbackServer.h"
#include "support/SdkTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The usual good document; its 7 can be told from the default of 40 and from the 9 that other
// documents set.
constexpr const char* SevenStickers = R"({"game_settings": {"max_stickers_in_field": 7}})";

/// A document that reads, but is too large to be taken.
std::string Oversized(int stickers) {
    // Spaces after a document are valid JSON, so size is the only thing wrong with it. The padding
    // alone is as long as the limit, and the text in front takes it over.
    return fmt::format(R"({{"game_settings": {{"max_stickers_in_field": {}}}}})", stickers) +
           std::string(RemoteConfigManager::LargestDocument, ' ');
}

// Adds a reader for the sticker limit and a way to run the layer's own download to its end.
class SdkStartUpTest : public support::SdkTest {
protected:
    static int StickerLimit() { return YebKit::gameConfig().max_stickers_in_field; }

    // The download is a routine that needs frames, which WaitUntil runs. Its end does not mean
    // success, so callers look at the reports or the sticker limit afterwards.
    void Download() {
        const RoutineHandle download = Start(Process(), RemoteConfigManager::Instance().RequestRemoteConfigUpdate());
        ASSERT_TRUE(Play->WaitUntil([&] { return !download.IsRunning(); }));
    }
};

TEST_F(SdkStartUpTest, StartsOnceAndStaysDone) {
    LaunchFrom("none");
    EXPECT_THAT(Play->Calls("initIfNeeded").at(0).AsArray().at(0).AsString(),
                StartsWith(R"({"appKey":"stklbck","attributionConfigUpdate":false,"overrideSystemLanguage":"",)"));
    EXPECT_EQ(Play->Events("pk_version_nimbe").at(0).Dump(), R"(["pk_version_nimbe",2026100900,1,0,0,"","","",""])");
    EXPECT_EQ(StickerLimit(), 40);

    // A second start must leave one log line and no second native call. Of the callbacks that
    // follow, the late or unknown states are ignored, but their progress of 0.8 is still taken.
    YebKit::init(std::make_shared<YebKitConfig>());
    for (const int number : {2, 6, 7, 9, std::numeric_limits<int>::min()})
        CallBack("onInitStateChanged", {number, 0.8f});
    Play->Wait(21);

    EXPECT_EQ(YebKit::GetInitState(), EInitState::Done);
    EXPECT_EQ(YebKit::initializedProgress(), 0.8f);
    EXPECT_EQ(Log.Count("has already been called"), 1);
    EXPECT_EQ(Play->Calls("initIfNeeded").size(), 1u);
    ASSERT_EQ(Play->Events("fps").size(), 1u);
    EXPECT_EQ(Play->Events("fps")[0][1], Json(60));
    EXPECT_EQ(Play->Stats().Allocations, 0);
}

TEST_F(SdkStartUpTest, EditingTheDocumentChangesAFlagAndABrokenOneChangesNothing) {
    Launch(SevenStickers);
    EXPECT_EQ(StickerLimit(), 7);
    // Kept from the first launch to show at the end that several restarts did not change it.
    const std::string id = YebKit::runtimeInfo().idfa;

    int updates = 0;
    YebKit::config().remoteConfigUpdated.Subscribe(Process(), [&] { ++updates; });
    // The space before the brace is accepted on this route, while a file handed over through
    // onRemoteConfigUpdated may not start with one.
    Temp.Write("remote.json", R"( {"game_settings": {"max_stickers_in_field": 9, "farm": {"farmSetup": {}}}})");
    YebKit::RequestRemoteConfigUpdate();
    // The request returns before anything has changed; the update arrives with a later frame.
    EXPECT_EQ(updates, 0);
    Play->RunFrames();
    EXPECT_EQ(updates, 1);
    // The section is kept as compact JSON text, not as a record.
    EXPECT_EQ(YebKit::gameConfig().farm, R"({"farmSetup":{}})");

    // The last text is valid JSON with a flag of the wrong type, and that alone spoils it. The
    // limit is 9 and not 7 because the edited document has become the last good copy.
    for (const char* broken : {"", "[]", R"({"game_settings": )", R"({"runtime": {"debug": "yes"}})"}) {
        Launch(broken);
        EXPECT_EQ(StickerLimit(), 9) << broken;
    }
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(YebKit::runtimeInfo().idfa, id);
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(SdkStartUpTest, FromAnAddressItFallsBackToItsLastGoodCopy) {
    support::LoopbackServer server;
    // Nothing is served yet and no copy has been kept, which leaves the default.
    LaunchFrom(server.Url("/remote"));
    EXPECT_EQ(StickerLimit(), 40);

    using Reply = support::LoopbackServer::Reply;
    // The good reply has to come first, since the four after it rely on the copy it leaves. The
    // oversized one carries a 9, which would show if it were taken.
    for (const Reply& reply :
         {Reply{SevenStickers}, Reply{"<html>"}, Reply{"{}", 500}, Reply{.Hangs = true}, Reply{Oversized(9)}}) {
        server.Serve("/remote", reply);
        // The short limit keeps the hanging reply from holding up the test.
        LaunchFrom(server.Url("/remote"), reply.Hangs ? R"({"downloadSeconds": 0.1})" : "{}");
        // Only the start of the body is printed, as the oversized one runs to megabytes.
        EXPECT_EQ(StickerLimit(), 7) << reply.Body.substr(0, 60);
    }

    // A kept copy too large to read is no good copy.
    std::string kept;
    // Only the beginning of the file's name is known here, so the folder is searched for it.
    for (const auto& entry : std::filesystem::directory_iterator(Temp / "data/native"))
        if (entry.path().filename().string().starts_with("remote-"))
            kept = entry.path();
    ASSERT_EQ(ReadWholeFile(kept), R"({"game_settings":{"max_stickers_in_field":7}})");
    // The stream is a temporary, so the file is written and closed before the next launch reads
    // it.
    std::ofstream(kept, std::ios::binary) << Oversized(7);
    server.Serve("/remote", {"<html>"});
    LaunchFrom(server.Url("/remote"));
    EXPECT_EQ(StickerLimit(), 40);
    server.Serve("/remote", {SevenStickers});
    LaunchFrom(server.Url("/remote"));
    EXPECT_EQ(StickerLimit(), 7);
    // 45 bytes is the length of the compact text compared above, so the oversized file was
    // replaced and not written over in part.
    EXPECT_EQ(std::filesystem::file_size(kept), 45u);
}

TEST_F(SdkStartUpTest, AnInstallationFileThatIsDamagedOrTooLargeToReadIsANewInstallation) {
    const std::string file = Temp / "data/native/installation.json";
    // The game is ended before its file is read, so Play is empty until the next launch.
    const auto starts = [&] {
        Play.reset();
        return Json::Parse(ReadWholeFile(file))["starts"].AsInt();
    };
    Launch();
    // Each round begins with one start on record, from the launch above or from the end of the
    // previous round, so its first launch makes it 2. A file that is not accepted begins again at
    // 1.
    for (const bool large : {false, true}) {
        Launch();
        ASSERT_EQ(starts(), 2);
        const std::string text = ReadWholeFile(file);
        // One file is cut off after 20 characters. The other is still valid JSON, but the added
        // spaces take it past the limit.
        std::ofstream(file, std::ios::binary)
            << (large ? text + std::string(host::Installation::LargestFile, ' ') : text.substr(0, 20));
        Launch();
        EXPECT_EQ(starts(), 1) << large;
    }
}

TEST_F(SdkStartUpTest, ADocumentWithALayerThatDoesNotReadIsTakenButNeverKept) {
    Launch(R"({"game_settings": {"remote_params": {"stoneSetup": {"enableStones": true}}}})");
    const std::string good = YebKit::gameConfig().remote_params;
    // Each document is good enough to run on, so its 9 takes effect, but a flaw in one of its
    // layers bars it from being kept. The flaws are text after the end, a wrong type, a repeated
    // key, a section that is no object, and faults in the gameplay and economy layers.
    for (
        const char* flawed : {
            R"({"game_settings": {"remote_params": "{\"stoneSetup\": {}} more", "max_stickers_in_field": 9}})",
            R"({"game_settings": {"remote_params": {"stoneSetup": {"enableStones": "yes"}}, "max_stickers_in_field": 9}})",
            R"({"game_settings": {"remote_params": "{\"stoneSetup\": {}, \"stoneSetup\": {}}", "max_stickers_in_field": 9}})",
            // A section that is not an object is passed over, which leaves the packaged one in its place.
            R"({"game_settings": {"remote_params": {"stoneSetup": 5}, "max_stickers_in_field": 9}})",
            R"({"game_settings": {"gameplay": {"stoneSetup": {"enableStones": "yes"}}, "max_stickers_in_field": 9}})",
            R"({"game_settings": {"economy": {"stoneSetup": {}}, "max_stickers_in_field": 9}})",
        }) {
        Launch(flawed);
        EXPECT_EQ(StickerLimit(), 9) << flawed;
        EXPECT_EQ(Log.Count("not kept as the last good copy: Invalid"), 1) << flawed;
        // Cleared so that the count of 1 holds for each document by itself.
        Log.Lines.clear();
        // An unreadable document brings back the kept copy. That is still the first one, which
        // sets no limit, so 40 shows that the 9 was not stored.
        Launch("{");
        EXPECT_EQ(YebKit::gameConfig().remote_params, good) << flawed;
        EXPECT_EQ(StickerLimit(), 40) << flawed;
    }
}

TEST_F(SdkStartUpTest, ADocumentThatTheLayerCouldNotRunOnLeavesTheLastGoodOneInPlace) {
    Launch(SevenStickers);
    // No sticker could be spawned, and the board would wait for ever.
    for (const char* broken :
         {R"({"game_settings": {"max_stickers_in_field": 0}})", R"({"game_settings": {"initial_basket_count": 0}})"}) {
        // Unlike a flawed layer, these values keep the document from being used at all, even for
        // this one session.
        Launch(broken);
        EXPECT_EQ(StickerLimit(), 7) << broken;
        EXPECT_EQ(YebKit::gameConfig().initial_basket_count, 3) << broken;
    }
}

TEST_F(SdkStartUpTest, TheLayerRefusesBadFilesAndReadsNullsAsDefaults) {
    Launch(SevenStickers);
    // The reports differ with the stage that fails. A text that does not begin with a brace counts
    // as no data, the cut one begins well and fails in parsing, and "outside" exists but lies
    // beyond the data folder, so it is reported as not found. 4194304 bytes are 4 * 1024 * 1024.
    const std::pair<std::string, const char*> refused[] = {
        {Temp.Write("data/list", "[]"), "[RemoteConfigManager] No data: []"},
        {Temp.Write("data/spaced", " {}"), "No data"},
        {Temp.Write("data/cut", R"({"game_settings": {"max_stickers_in_field": 1}, )"), "[RunOnMainThread] error"},
        {Temp / "data/missing", "file not found"},
        {Temp.Write("outside", "{}"), "file not found"},
        {Temp.Write("data/large", Oversized(1)), "is larger than 4194304 bytes"},
    };
    for (const auto& [path, report] : refused) {
        CallBack("onRemoteConfigUpdated", {path});
        EXPECT_THAT(Reports().back(), HasSubstr(report));
        EXPECT_EQ(StickerLimit(), 7);
    }

    CallBack("onRemoteConfigUpdated", {Temp.Write("data/nulls", R"({"runtime": null, "ads_settings": null,
        "game_settings": null, "ads_groups": null, "ads_places": [null, {"place": "shop", "status": "off"}]})")});
    Play->RunFrames();
    // Null resets the section to its defaults and does not leave the earlier 7 standing.
    EXPECT_EQ(StickerLimit(), 40);
    // The null entry in the list is passed over and "shop" after it is still read. A place that is
    // not listed counts as available.
    EXPECT_FALSE(YebKit::isRewardedPlacementAvailable("shop"));
    EXPECT_TRUE(YebKit::isRewardedPlacementAvailable("other"));
}

TEST_F(SdkStartUpTest, TheRuntimeSectionCapsTheFrameRateAndOpensTheLog) {
    Launch();
    CallBack("onBannerShown");
    EXPECT_EQ(Log.Count("[YebKit Nimbe]"), 0);

    Launch(R"({"runtime": {"fps_optimisation_enable": 1, "debug": 1}})");
    // A rate set by hand is brought back to 30 by the following frames while the optimisation is
    // on.
    Time::SetTargetFrameRate(60);
    Play->RunFrames();
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_EQ(Log.Count("[YebKit Nimbe]: [YebKitBridgeCallbacks] OnInitStateChanged(7, 1)"), 1);
}

TEST_F(SdkStartUpTest, AFailingCallIsReportedAndPlayGoesOn) {
    Launch("{}", R"({"throwing": ["trackScreen", "getAppVersionFullName", "getRuntimeInfo"]})");
    YebKit::trackScreen("Menu");
    // A failing call that should return something yields an empty value, so the caller needs no
    // handling of its own.
    EXPECT_EQ(YebKit::BuildVersion(), "");
    EXPECT_EQ(YebKit::runtimeInfo().idfa, "");
    CallBack("onRewardedClosed", {"not a flag"});
    CallBack("onAdDisplayed", {"banner", "\xff{"});
    // Five faulty calls give five reports in the order of the calls. The third, for
    // getRuntimeInfo, may have any text.
    EXPECT_THAT(Reports(), ElementsAre(StartsWith("[RunOnMainThread] error: The native method trackScreen failed"),
                                       StartsWith("[RunOnMainThreadWithResult] exception"), testing::_,
                                       HasSubstr("another type"), HasSubstr("Failed to parse AdInfo")));

    Play->Native().Throwing = {"trackEvent"};
    YebKit::trackEvent("doomed");
    // The single call leaves two lines. An exact count also fails if the reporting of a failure
    // were to set off more and more failures.
    EXPECT_EQ(Log.Count("[PKThreadService][RunOnMainThread] error: The native method trackEvent"), 2);
}

TEST_F(SdkStartUpTest, TheLayersOwnDownloadCachesWhatIsGoodAndSurvivesTheRest) {
    support::LoopbackServer server;
    LaunchFrom("none");
    Download();
    EXPECT_THAT(Reports(), IsEmpty()) << "With no host there is nothing to fail";

    // Set after the launch, as the download looks up its host when it is requested.
    Global<DeploymentSettings>().ConfigHost = server.Url();
    server.Serve("/config/stklbck", {SevenStickers});
    Download();
    EXPECT_THAT(server.Requests().at(0).Target,
                testing::MatchesRegex(
                    R"(/config/stklbck\?version=1.0.0&yebkit=2026100900&embedded=1&v=4&pretty=1&mv=3&_=[0-9]{9})"));
    EXPECT_EQ(Play->Events("config_loaded").size(), 1u);
    // The cache holds the answer byte for byte, spaces included, and its name contains the key and
    // the version.
    EXPECT_EQ(Service<DataFolder>().Read("yebkit_stklbck_1.0.0"), SevenStickers);

    // None of these may replace the cached document, which the checks after the loop rely on.
    const std::pair<support::LoopbackServer::Reply, const char*> failures[] = {
        {{"", 404}, "NetworkError: Request failed. Error status code: 404."},
        {{"\xff\xfe"}, "Wrong data"},
        {{"{]"}, "DownloadRemoteConfig data size: 2,  json: {]"},
        // Kept, it would be refused at the next start.
        {{Oversized(1)}, "NetworkError: NetworkService GetAsString method exception: The answer is too long."},
    };
    for (const auto& [reply, report] : failures) {
        server.Serve("/config/stklbck", reply);
        Download();
        EXPECT_THAT(Reports().back(), HasSubstr(report));
    }
    EXPECT_EQ(StickerLimit(), 7);

    LaunchFrom("none");
    Download();
    EXPECT_EQ(StickerLimit(), 7) << "From the cache";

    // The size limit holds for the cache as well: the file is reported and the default stays.
    std::ofstream(Temp / "data/yebkit_stklbck_1.0.0", std::ios::binary) << Oversized(1);
    LaunchFrom("none");
    Download();
    EXPECT_EQ(StickerLimit(), 40);
    EXPECT_THAT(Reports().back(), HasSubstr("is larger than 4194304 bytes"));
}

TEST_F(SdkStartUpTest, EveryRequestIsAnswered) {
    support::LoopbackServer server;
    Launch();
    Global<DeploymentSettings>().LiveHost = server.Url();
    std::vector<std::string> answers;
    // The number of answers is copied when the wait begins, and one more ends it. An answer that
    // came before this call would therefore not be noticed.
    const auto await = [&] { Play->WaitUntil([&, count = answers.size()] { return answers.size() > count; }); };
    const auto record = [&](const auto& first, const auto& second) {
        answers.push_back(fmt::format("{}|{}", first, second));
    };

    // The answer is a few words, and one past 64 KB fails however it reads.
    constexpr std::size_t Largest = 64 << 10;
    std::string largest = R"({"timestamp": 1800000001})";
    // Padded with spaces to exactly 65536 bytes, which is still accepted; the next body is one
    // byte longer and fails.
    largest.resize(Largest, ' ');
    for (const std::string& body :
         {std::string(R"({"timestamp": 1800000000})"), largest, largest + ' ', std::string("[1]")}) {
        server.Serve("/runtime", {body});
        YebKit::GetServerTimestamp({Process(), record});
        await();
    }
    server.Serve("/hang", {.Hangs = true});
    NetworkService::Post(server.Url("/hang"), 0.05, "{}", {Process(), record});
    await();
    // The server still gives "[1]" from the last round above. As a timestamp it was refused, but
    // Post hands over the status and the body as they came.
    NetworkService::Post(server.Url("/runtime"), 5, NetworkService::Form{{"a b", "c&d"}}, {Process(), record});
    await();
    // Space and ampersand are escaped, so the value cannot be mistaken for a second field.
    EXPECT_EQ(server.Requests().back().Body, "a%20b=c%26d");
    YebKit::RequestPayerPrediction({Process(), [&](const std::string& json) { answers.push_back(json); }});
    await();
    // Not awaited: the refusal is already there when the call returns, and a wait begun now would
    // miss it.
    NetworkService::PatchAsync(server.Url("/runtime"), "user", "secret", {Process(), record});

    EXPECT_THAT(answers, ElementsAre("true|1800000000", "true|1800000001", "false|0", "false|0",
                                     StartsWith("|NetworkService Post method exception: Time"), "200|[1]", "{}",
                                     HasSubstr("https")));
}

TEST_F(SdkStartUpTest, FilesStayInsideTheDataFolder) {
    Launch();
    FileSystemService file("promo/a.mp4");
    // Deleting a file that does not exist must pass without a report.
    file.DeleteFile();
    file.SaveFile("bytes");
    EXPECT_EQ(file.ReadFile(), "bytes");
    EXPECT_THAT(Reports(), IsEmpty());

    // The data folder lies directly in Temp, so this path would end beside it. The failure is
    // caught and reported, and does not reach the caller.
    FileSystemService("../escaped").SaveFile("bytes");
    EXPECT_FALSE(std::filesystem::exists(Temp / "escaped"));
    EXPECT_THAT(Reports(), ElementsAre(StartsWith("[FileSystemService][SaveFile] exception")));
}

TEST_F(SdkStartUpTest, TheSignInButtonFollowsTheConfigurationAndTheAccount) {
    Launch();
    YebKitAssets::Instance().AuthButton.Instantiate(Canvas::Overlay(Scenes::NewNode("Canvas")));
    Play->RunFrames();
    EXPECT_THAT(Play->See().Buttons, IsEmpty());

    // The button is already in the scene and has to appear when the configuration changes, without
    // being made again.
    CallBack("onRemoteConfigUpdated", {Temp.Write("data/on", R"({"runtime": {"yeb_auth": 1}})")});
    Play->Press("Sign in");
    Play->RunFrames();
    EXPECT_FALSE(Play->See().Button("Sign in"));
    Play->Press("Profile");
    EXPECT_EQ(Play->Calls("openYebProfile").size(), 1u);
}

TEST_F(SdkStartUpTest, PagesShowANoticeAndTheRatePageOnlyOnce) {
    Launch();
    EXPECT_TRUE(YebKit::showRateAppPopup());
    YebKit::OpenSupportPage("");
    Play->Wait(1);
    EXPECT_TRUE(Play->See().Shows("support page"));
    // The notice goes away by itself within 5 seconds of being opened.
    Play->Wait(4);
    EXPECT_THAT(Play->See().Texts, IsEmpty());

    // That the rate page was shown is remembered beyond the restart, so a second request is turned
    // down.
    Launch();
    EXPECT_TRUE(YebKit::IsRateAppPopupShown());
    EXPECT_FALSE(YebKit::showRateAppPopup());
}

} // namespace
} // namespace game
