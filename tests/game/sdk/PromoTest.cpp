/*
 * Runs the cross promotion and the in-play ads against a local HTTP server and a temporary data
 * folder. A test first lays down kept files and the server's replies, then LaunchPromo starts the
 * game and waits for the service, which asks for lines, trims the folder and downloads while it
 * initialises. After that the test reads the server's requests, the files in the folder and the
 * tracked events. The server and its request log outlive a restart of the game, so tests that
 * start several times count requests from a mark taken before the launch.
 */
#include <filesystem>

#include "engine/base/Global.h"
#include "engine/base/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/video/ClipWriter.h"
#include "game/sdk/bridge/PKBridgeManager.h"
#include "game/sdk/config/DeploymentSettings.h"
#include "game/sdk/promo/CrossPromo.h"
#include "game/sdk/services/FileSystemService.h"
#include "game/sdk/services/YebKitAssets.h"
#include "support/LoopbackServer.h"
#include "support/SdkTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Reply = support::LoopbackServer::Reply;

// Places in the arguments of trackEvent: in ["e",3,0,0,0,"x","y","",""] the 3 stands at 1, "x" at
// 5 and "y" at 6.
constexpr std::size_t Extra1 = 5;
constexpr std::size_t Extra2 = 6;
constexpr std::size_t Param1 = 1;

class PromoTest : public support::SdkTest {
protected:
    // The clip is written beside the data folder and not in it, so it never counts as a kept
    // creative. The folder is made here because tests fill it before the first launch.
    PromoTest() {
        const std::string clip = Temp / "clip.mp4";
        video::WriteClip(clip, {64, 64}, 6);
        Clip = ReadWholeFile(clip);
        std::filesystem::create_directories(Temp / "data");
    }

    /// A line of the server's answer, for a creative that it serves at /NAME.mp4.
    std::string Line(const std::string& id, const std::string& more = "", std::string creative = "") const {
        // Doubled braces are literal ones. The text in more lands inside the object, so it must
        // begin with a comma. Nothing is escaped: an id with a backslash has to come already
        // escaped for JSON. The space in the store id is there to show that the store address gets
        // encoded.
        return fmt::format(R"({{"external_id": "{0}", "app_title": "Game {0}", "app_store_id": "com.game {0}",
            "creative_type": "video", "creative_url": "{1}", "impression_url": "{2}", "click_url": "{3}"{4}}})",
                           id, creative.empty() ? Server.Url("/" + id + ".mp4") : creative,
                           Server.Url("/seen?line=" + id), Server.Url("/tapped?line=" + id), more);
    }

    static bool HasInPlayTile() {
        return std::ranges::any_of(Scenes::FindAll<Canvas>(),
                                   [](const Ref<Canvas>& canvas) { return canvas->Node().Name() == "InPlayTile"; });
    }

    // The lines are pasted in as they are, so a test can also send a null or an ill-formed entry.
    void Answer(const std::string& lines) { Server.Serve("/promo/v1", {.Body = R"({"lines": [)" + lines + "]}"}); }
    void Answer(const std::vector<std::string>& lines) { Answer(fmt::format("{}", fmt::join(lines, ","))); }

    /// Lays down a video as an earlier start would have kept it.
    void KeepVideo(const std::string& id) { Temp.Write("data/crosspromo_" + id + ".mp4", Clip); }

    // The text in native follows the promo host inside the same object, so it too begins with a
    // comma. The wait is not asserted, because an answer that is too large leaves the service
    // uninitialised, and a test looks for just that.
    void LaunchPromo(const std::string& remote = R"({"runtime": {"inplay_type": 0}})", const std::string& native = "") {
        Deployment.PromoHost = Server.Url();
        Launch(remote, fmt::format(R"({{"promoHost": "{}"{}}})", Server.Url(), native));
        Play->WaitUntil([] { return CrossPromoService::Instance().IsInitialized(); }, 10);
    }

    /// Ends the game, and forgets all that it had written.
    void StartAfresh() {
        // There is no game yet when a test begins with this call. Otherwise its errors are checked
        // before it goes, and it ends before its folder is removed, so that it cannot write there
        // afterwards.
        if (Play) {
            EXPECT_EQ(Play->Errors(), 0);
            Play.reset();
        }
        std::filesystem::remove_all(Temp / "data");
        std::filesystem::create_directories(Temp / "data");
    }

    // Frames run before the box is handed out, so a caller shows a box that has already been
    // through the scene's updates.
    CrossPromo& PlaceBox() {
        SceneNode& page = Scenes::NewNode("Page");
        Canvas::Overlay(page);
        CrossPromo& box = YebKitAssets::Instance().PromoBox.Instantiate(page);
        Play->RunFrames();
        return box;
    }

    /// Runs in real time until the box has shown this many creatives.
    void WaitForShows(std::size_t count) {
        // The limit of 3000 frames, each with a sleep of at least a millisecond, ends the wait
        // without a failure; the caller has to check the events itself.
        for (int frame = 0; frame < 3000 && Play->Events("cross_show").size() < count; ++frame) {
            Play->RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Gives one text slot of each event with this name, in the order of sending.
    std::vector<std::string> Extras(std::string_view event, std::size_t slot = Extra1) const {
        std::vector<std::string> extras;
        for (const Json& args : Play->Events(event))
            extras.push_back(args[slot].AsString());
        return extras;
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : Server.Requests())
            paths.push_back(request.Method + " " + request.Target.substr(0, request.Target.find('?')));
        // Without a question mark find gives npos, and substr then keeps the whole target.
        return paths;
    }

    bool Cached(const std::string& name) const { return std::filesystem::exists(Temp / ("data/" + name)); }

    /// The creatives in the data folder, by name.
    std::vector<std::string> Kept() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Temp / "data"))
            if (entry.path().filename().string().starts_with("crosspromo_"))
                names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, and the tests compare exact sequences.
        std::ranges::sort(names);
        return names;
    }

    support::LoopbackServer Server;
    // The bytes of a playable video. Some tests take only its first eight, to make a file that
    // begins as a video and is none.
    std::string Clip;
};

TEST_F(PromoTest, TheBoxDownloadsCachesPurgesAndPlaysCreativesInTurn) {
    Temp.Write("data/crosspromo_gone.mp4", Clip);
    Temp.Write("data/yebpromo_partial", "half");
    Server.Serve("/a.mp4", {.Body = Clip});
    Server.Serve("/b.mp4", {.Body = Clip});
    Server.Serve("/seen", {.Body = "impression noted"});
    // The creative "a" is listed twice: it must be downloaded once, yet take two turns in the box.
    Answer(Line("a") + "," + Line("b") + "," + Line("a"));
    LaunchPromo();

    const auto requests = Server.Requests();
    ASSERT_FALSE(requests.empty());
    const auto& promo = requests.front();
    EXPECT_EQ(promo.Method, "POST");
    // The server is told what was kept before the purge, so "gone" is named here although its file
    // is removed during the same start.
    EXPECT_EQ(promo.Body, R"(["gone"])");
    // Most values differ from run to run and are matched by shape; the yebkit number is literal,
    // so a change of that number has to be made here too.
    EXPECT_THAT(promo.Target,
                testing::MatchesRegex(
                    "/promo/v1\\?bundle=[^&]+&os=android&idfa=[^&]+&device_id=[^&]+&lang=[^&]+&yebkit=2026100900&"
                    "_=[1-8][0-9]{8}&memory=[0-9]+&device_os=Linux&device_name=Desktop"));
    // One request for the lines, then one download for each file, in the order of the lines.
    EXPECT_THAT(Paths(), ElementsAre("POST /promo/v1", "GET /a.mp4", "GET /b.mp4"));
    EXPECT_FALSE(Cached("crosspromo_gone.mp4"));
    EXPECT_FALSE(Cached("yebpromo_partial"));
    EXPECT_EQ(ReadWholeFile(Temp / "data/crosspromo_a.mp4"), Clip);
    EXPECT_THAT(Extras("cross_config"), ElementsAre(R"(["a","b","a"])"));
    EXPECT_THAT(Extras("cross_downloaded"), ElementsAre(R"({"a":"Game a","b":"Game b"})"));
    EXPECT_THAT(Extras("cross_installed"), ElementsAre("No installed apps"));
    // The titles are gathered by id, so the two lines of "a" share one entry; the event for
    // downloads above names the title once.
    EXPECT_THAT(Extras("cross_cached"), ElementsAre(R"({"a":"Game a, Game a","b":"Game b"})"));

    CrossPromo& box = PlaceBox();
    box.Show();
    EXPECT_TRUE(box.promoRect->Node().IsActiveSelf());
    WaitForShows(4);
    // The three lines give a, b, a; the fourth show starts over with the first line, hence "a"
    // twice in a row.
    EXPECT_THAT(Extras("cross_show", Extra2), ElementsAre("a", "b", "a", "a"));
    EXPECT_THAT(Extras("cross_show"), ElementsAre("Game a", "Game b", "Game a", "Game a"));
    EXPECT_TRUE(box.videoPlayer->Node().Find<Image>()->GetSprite());
    // Four were shown, but the request for the last impression may still be on its way.
    EXPECT_GE(std::ranges::count(Paths(), "GET /seen"), 3);

    // A second start keeps what is cached, and asks for nothing else.
    LaunchFrom(Temp / "remote.json");
    // LaunchFrom does not wait for the service as LaunchPromo does.
    Play->WaitUntil([] { return CrossPromoService::Instance().IsInitialized(); }, 10);
    EXPECT_EQ(Server.Requests().back().Body, R"(["a","b"])");
    // The count covers both starts: the second found the file in the folder.
    EXPECT_EQ(std::ranges::count(Paths(), "GET /a.mp4"), 1);
    EXPECT_TRUE(CrossPromoService::IsAvailable());
}

TEST_F(PromoTest, ATapTracksTheClickOnceAndOpensTheStorePage) {
    Server.Serve("/a.mp4", {.Body = Clip});
    // The pause keeps the first click unanswered while the second tap arrives. The redirect leads
    // to a local file, which must not be opened; the store page comes from the line itself.
    Server.Serve("/tapped",
                 {.Body = "moved", .Status = 302, .Location = "file:///etc/passwd", .PauseMilliseconds = 40});
    Answer(Line("a"));
    LaunchPromo();
    CrossPromo& box = PlaceBox();
    box.Show();
    Play->Press("Tap");
    Play->Press("Tap");
    Play->WaitUntil([this] { return !Play->OpenedAddresses().empty(); }, 10);

    EXPECT_THAT(Extras("cross_click"), ElementsAre("Game a"));
    ASSERT_EQ(Extras("cross_click_id").size(), 1u);
    const std::string clickId = Extras("cross_click_id")[0];
    // The id is made anew for each click, so only its form is known; the request below must carry
    // the same id as the event.
    EXPECT_THAT(clickId, testing::MatchesRegex("[0-9a-zA-Z]{10}"));
    EXPECT_EQ(std::ranges::count_if(Server.Requests(),
                                    [](const auto& request) { return request.Target.starts_with("/tapped"); }),
              1);
    EXPECT_TRUE(std::ranges::any_of(Server.Requests(), [&clickId](const auto& request) {
        // The click address already has a query, so the id is joined to it with an ampersand.
        return request.Target == "/tapped?line=a&click_id=" + clickId;
    }));
    // The space in "com.game a" has become %20.
    EXPECT_THAT(Play->OpenedAddresses(), ElementsAre(Global<DeploymentSettings>().GoogleStorePage + "com.game%20a"));

    // A line that the service does not hold shows nothing, and leaves no line for a tap to track.
    const CrossPromoResponseLine stranger = CrossPromoService::Instance().Lines().front();
    CrossPromoService::Instance().Show(Ref<SceneNode>(box.promoRect->Node()), box.promoButton, box.videoPlayer,
                                       &stranger);
    Play->Press("Tap");
    Play->Wait(1);
    EXPECT_THAT(Extras("cross_click"), ElementsAre("Game a"));
}

TEST_F(PromoTest, AnImpressionAnswerPast64KBIsAFailedRequest) {
    // The answer is kept and logged; it is a few words.
    constexpr std::size_t Largest = 64 << 10;
    // 64 << 10 is 65536 bytes: that many are still taken, and 65537 are refused.
    const std::pair<std::size_t, bool> answers[] = {{Largest, true}, {Largest + 1, false}};
    for (const auto& [size, taken] : answers) {
        SCOPED_TRACE(size);
        StartAfresh();
        // The log outlives the game, so the words of the first round would otherwise decide the
        // second.
        Log.Lines.clear();
        Server.Serve("/a.mp4", {.Body = Clip});
        Server.Serve("/seen", {.Body = std::string(size, 'w')});
        Answer(Line("a"));
        LaunchPromo(R"({"runtime": {"inplay_type": 0, "debug": 1}})");
        PlaceBox().Show();
        const auto kept = [this] { return Log.Count("[CrossPromo]: w") > 0; };
        const auto failed = [this] { return Log.Count("TrackImpression NetworkError") > 0; };
        // Waits for either outcome, so that a wrong one fails in the checks below and not by
        // running out of time.
        ASSERT_TRUE(Play->WaitUntil([&] { return kept() || failed(); }, 10));
        EXPECT_EQ(kept(), taken);
        EXPECT_EQ(Log.Count("TrackImpression NetworkError: NetworkService GetAsString method exception: The answer is "
                            "too long."),
                  taken ? 0 : 1);
    }
}

TEST_F(PromoTest, AHostileServerWritesNothingOutsideOpensNothingAndLeavesTheGameRunning) {
    struct Case {
        std::string Name;
        std::string Lines;
        Reply Creative{};
        bool Ready = false;
    };
    // Where the id is at fault, the creative itself is a good clip at a good address, so nothing
    // else can be the reason for leaving it out. The last case is the opposite: the null is
    // skipped, and the line after it must still work.
    const Case cases[] = {
        {"an id that climbs", Line("../../escape", "", Server.Url("/a.mp4")), {.Body = Clip}},
        {"an id with a backslash", Line(R"(..\\escape)", "", Server.Url("/a.mp4")), {.Body = Clip}},
        {"an id that is absent",
         fmt::format(R"({{"app_title": "No id", "creative_type": "video", "creative_url": "{}"}})",
                     Server.Url("/a.mp4")),
         {.Body = Clip}},
        {"a file address", Line("a", "", "file:///etc/hostname")},
        {"a redirect to a file", Line("a"), {.Status = 302, .Location = "file:///etc/hostname"}},
        {"a truncated video", Line("a"), {.Body = std::string(4000, 'v'), .Cuts = true}},
        {"a null line", "null," + Line("a"), {.Body = Clip}, true},
    };
    for (const Case& hostile : cases) {
        StartAfresh();
        Server.Serve("/a.mp4", hostile.Creative);
        Answer(hostile.Lines);
        LaunchPromo();
        EXPECT_EQ(CrossPromoService::IsAvailable(), hostile.Ready) << hostile.Name;
        // A line whose creative was turned down is still held, while a null is dropped: "null" and
        // "a" leave one.
        EXPECT_EQ(CrossPromoService::Instance().Lines().size(), 1u) << hostile.Name;
        EXPECT_FALSE(std::filesystem::exists(Temp / "escape.mp4")) << hostile.Name;
        EXPECT_FALSE(std::filesystem::exists(Temp / "data/escape.mp4")) << hostile.Name;
        // The requests of earlier cases are in this list as well. No address outside these two may
        // have been asked for.
        for (const std::string& path : Paths())
            EXPECT_THAT(path, testing::AnyOf("POST /promo/v1", "GET /a.mp4")) << hostile.Name;
    }
}

TEST_F(PromoTest, TheDataFolderKeepsAFewVideosAndNothingThatIsNotOne) {
    // A page of text, and two videos that the room holds before the third.
    Server.Serve("/page.mp4", {.Body = "<html>" + std::string(4000, 'p')});
    // Eight bytes of a real clip let it pass for a video, and 20 << 20 adds 20 MiB. Two such files
    // are kept and a third is not, so the room lies between about 40 and 60 MiB.
    const std::string large = Clip.substr(0, 8) + std::string(20 << 20, 'v');
    for (const char* id : {"big1", "big2", "big3"})
        Server.Serve(fmt::format("/{}.mp4", id), {.Body = large});
    Answer(Line("page") + "," + Line("big1") + "," + Line("big2") + "," + Line("big3"));
    LaunchPromo();
    // The page was turned down for its content and big3 for lack of room.
    EXPECT_THAT(Kept(), ElementsAre("crosspromo_big1.mp4", "crosspromo_big2.mp4"));
    EXPECT_THAT(Extras("cross_downloaded"), ElementsAre(R"({"big1":"Game big1","big2":"Game big2"})"));

    // Many small ones: a few are kept, and a few more are asked for.
    StartAfresh();
    std::vector<std::string> lines;
    for (int index = 0; index < 40; ++index) {
        const std::string id = fmt::format("v{:02}", index);
        // Files with an even number are junk of 100 bytes, those with an odd number are real
        // clips.
        Server.Serve("/" + id + ".mp4", {.Body = index % 2 == 0 ? std::string(100, 'x') : Clip});
        lines.push_back(Line(id));
    }
    // The server's log still holds the requests of the first part.
    const std::size_t before = Server.Requests().size();
    Answer(lines);
    LaunchPromo();
    EXPECT_THAT(Kept(),
                ElementsAre("crosspromo_v01.mp4", "crosspromo_v03.mp4", "crosspromo_v05.mp4", "crosspromo_v07.mp4"));
    // One request for the lines and eight for v00 to v07: by then four good clips are kept, and
    // the other 32 lines are not downloaded.
    EXPECT_LE(Server.Requests().size() - before, 9u);
    EXPECT_TRUE(CrossPromoService::IsAvailable());

    // An answer that lists more than a box could ever show is not read.
    StartAfresh();
    // One line more than the limit; if forty were too few, the list is filled up with copies of
    // v01.
    lines.resize(CrossPromoResponse::MaxLines + 1, Line("v01"));
    Answer(lines);
    LaunchPromo();
    EXPECT_THAT(Kept(), IsEmpty());
    EXPECT_THAT(Reports(), testing::Contains(testing::StartsWith("Error parsing response.")));
}

// Here the files are in the folder before the start, so the limits on number and size are met by
// removing files and not by declining downloads.
TEST_F(PromoTest, WhatEarlierStartsKeptBeyondTheRoomIsTrimmedToIt) {
    const std::vector<std::string> firstFour = {"crosspromo_v0.mp4", "crosspromo_v1.mp4", "crosspromo_v2.mp4",
                                                "crosspromo_v3.mp4"};
    // An older version kept every creative that an answer listed: what no line names goes first, then the lines that
    // come last, until the rest fits.
    Temp.Write("data/crosspromo_gone.mp4", Clip);
    std::vector<std::string> lines;
    for (int index = 0; index < 6; ++index) {
        const std::string id = fmt::format("v{}", index);
        KeepVideo(id);
        lines.push_back(Line(id));
    }
    Answer(lines);
    LaunchPromo();
    // Six small clips fit by size, but only four may stay: v4 and v5 stand last in the answer and
    // go.
    EXPECT_THAT(Kept(), ElementsAreArray(firstFour));
    // Trimming asks for nothing: the lines whose files were removed are not downloaded again in
    // the same start.
    EXPECT_THAT(Paths(), ElementsAre("POST /promo/v1"));
    EXPECT_THAT(Extras("cross_cached"),
                ElementsAre(R"({"v0":"Game v0","v1":"Game v1","v2":"Game v2","v3":"Game v3"})"));

    // Three large ones, of which two fit.
    StartAfresh();
    const std::string large = Clip.substr(0, 8) + std::string(20 << 20, 'v');
    for (const char* id : {"big1", "big2", "big3"})
        Temp.Write(fmt::format("data/crosspromo_{}.mp4", id), large);
    // The order of the answer decides, not that of the names: big2 stands last here and is the one
    // removed.
    Answer(Line("big3") + "," + Line("big1") + "," + Line("big2"));
    LaunchPromo();
    EXPECT_THAT(Kept(), ElementsAre("crosspromo_big1.mp4", "crosspromo_big3.mp4"));

    // A room full of videos, and lines that name each id first as another type, whose file has another name: the
    // videos still take the room.
    StartAfresh();
    lines.clear();
    for (int index = 0; index < 4; ++index) {
        const std::string id = fmt::format("v{}", index);
        KeepVideo(id);
        Server.Serve("/" + id + ".mp4", {.Body = Clip});
        std::string other = Line(id);
        // The 7 is the length of the word video with its two quotes.
        other.replace(other.find(R"("video")"), 7, R"("image")");
        lines.push_back(other);
        lines.push_back(Line(id));
    }
    const std::size_t before = Server.Requests().size();
    Answer(lines);
    LaunchPromo();
    EXPECT_THAT(Kept(), ElementsAreArray(firstFour));
    // The single request is the one for the lines. The image lines come first, but with four
    // videos kept there is no room to download for them.
    EXPECT_EQ(Server.Requests().size() - before, 1u);
    EXPECT_TRUE(CrossPromoService::IsAvailable());
}

TEST_F(PromoTest, ACreativeOfAnyTypeThatNoLineNamesIsRemoved) {
    // Creatives of other types keep no extension; ids that change at every start would otherwise pile up.
    Temp.Write("data/crosspromo_gone", Clip);
    Temp.Write("data/crosspromo_gone.mp4", Clip);
    Server.Serve("/a.mp4", {.Body = Clip});
    std::string line = Line("a");
    // As an image, the creative is kept under its bare id, without the .mp4.
    line.replace(line.find(R"("video")"), 7, R"("image")");
    Answer(line);
    LaunchPromo();
    EXPECT_TRUE(Cached("crosspromo_a"));
    EXPECT_FALSE(Cached("crosspromo_gone"));
    // Both forms of the name go, since no line mentions that id.
    EXPECT_FALSE(Cached("crosspromo_gone.mp4"));
}

TEST_F(PromoTest, AKeptFileThatIsNotAVideoIsNeitherPlayedNorKept) {
    // As an older version kept what arrived, unchecked: a page, nothing, the start of a box alone; and a video.
    const std::pair<std::string, bool> kept[] = {
        {"<html>" + std::string(4000, 'p'), false}, {"", false}, {Clip.substr(0, 8), false}, {Clip, true}};
    // A creative of another type keeps no extension, and the server is told only of videos.
    struct Type {
        const char* Name;
        const char* File;
        const char* Told;
    };
    // Told is the body expected when the file is good: for a video the list of ids, for an image
    // nothing, though the file stays.
    const Type types[] = {{"video", "crosspromo_a.mp4", R"(["a"])"}, {"image", "crosspromo_a", ""}};
    for (const Type& type : types) {
        for (const auto& [bytes, video] : kept) {
            SCOPED_TRACE(fmt::format("{} of {} bytes", type.Name, bytes.size()));
            StartAfresh();
            Temp.Write(fmt::format("data/{}", type.File), bytes);
            // A file that is thrown out cannot come back by download, so what is in the folder
            // afterwards shows the check of kept files alone.
            Server.Serve("/a.mp4", {.Status = 404});
            std::string line = Line("a");
            line.replace(line.find(R"("video")"), 7, fmt::format(R"("{}")", type.Name));
            Answer(line);
            // The log counts from zero, so its present size is the index of the next request,
            // which is the one for the lines.
            const std::size_t before = Server.Requests().size();
            LaunchPromo();
            // With no good video kept the body is empty, not an empty list.
            EXPECT_EQ(Server.Requests().at(before).Body, video ? type.Told : "");
            EXPECT_EQ(Cached(type.File), video);
            EXPECT_EQ(CrossPromoService::IsAvailable(), video);
        }
    }
}

TEST_F(PromoTest, ACreativeThatCannotBeSavedIsNeitherReportedNorReady) {
    // A folder with something in it takes the place of the file, so the download succeeds and the
    // saving fails.
    std::filesystem::create_directories(Temp / "data/crosspromo_a.mp4/in the way");
    Server.Serve("/a.mp4", {.Body = Clip});
    Answer(Line("a"));
    LaunchPromo();
    EXPECT_THAT(Extras("cross_downloaded"), ElementsAre("No downloaded cross promo creatives"));
    EXPECT_THAT(Reports(), testing::Contains(testing::HasSubstr("Error saving file")));
    EXPECT_FALSE(CrossPromoService::IsAvailable());
    // A name that climbs out of the data folder is refused with false, and nothing is written.
    EXPECT_FALSE(FileSystemService("../escape.mp4").SaveFile("out"));
    EXPECT_FALSE(std::filesystem::exists(Temp / "escape.mp4"));
}

TEST_F(PromoTest, AnAnswerThatCannotBeReadLeavesNoCrossPromotion) {
    // The JSON breaks off after the opening bracket. That still completes the initialisation, with
    // one report and no lines.
    Server.Serve("/promo/v1", {.Body = R"({"lines": [)"});
    LaunchPromo();
    EXPECT_TRUE(CrossPromoService::Instance().IsInitialized());
    EXPECT_THAT(Reports(), ElementsAre(testing::StartsWith("Error parsing response.")));

    std::string huge = R"({"lines": [)" + Line("a");
    // The text grows past 2 << 20 bytes, about two megabytes, and is well formed; only its size is
    // wrong. Unlike the broken answer above, it leaves the service uninitialised.
    while (huge.size() < (2 << 20))
        huge += "," + Line("a");
    Server.Serve("/promo/v1", {.Body = huge + "]}"});
    LaunchPromo();
    // More time after the wait in LaunchPromo, so that a late initialisation would be noticed.
    Play->Wait(5);
    EXPECT_FALSE(CrossPromoService::Instance().IsInitialized());
    EXPECT_FALSE(CrossPromoService::IsAvailable());
}

TEST_F(PromoTest, AVideoThatWillNotPlayHidesTheBoxAndAStrangeResultAddressIsNotOpened) {
    // It starts as a video does, and goes on as none does.
    Server.Serve("/a.mp4", {.Body = Clip.substr(0, 8) + std::string(5000, '\x17')});
    Answer(Line("a", R"(, "result_url": "file:///etc/passwd")"));
    LaunchPromo();
    CrossPromo& box = PlaceBox();
    box.Show();
    Play->Press("Tap");
    // Bounded like WaitForShows; if no error comes, the expectation below fails on an empty list.
    for (int frame = 0; frame < 2000 && Extras("cross_error").empty(); ++frame) {
        Play->RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One error, with some text in it: a video that fails must not be reported again and again.
    EXPECT_THAT(Extras("cross_error"), ElementsAre(testing::Not(IsEmpty())));
    EXPECT_FALSE(box.promoRect->Node().IsActiveSelf());
    Play->Wait(2);
    // The tap came while the box was up, but its result address names a local file, so nothing is
    // opened.
    EXPECT_THAT(Play->OpenedAddresses(), IsEmpty());
}

TEST(InPlayMediationTest, ComparesWhatEachEarnsPerSecondOfTheBox) {
    using enum InPlayMediationWinner;
    struct Case {
        double Cpm;
        int CrossRefresh;
        double Revenue;
        int InPlayRefresh;
        double Coef;
        bool Force;
        InPlayMediationWinner Winner;
    };
    // The first two rows weigh 10 / 5 = 2 for the cross promotion against 0.0003 * 100000 / 10 = 3
    // for the in-play ad. A coefficient of 1.2 lifts the 2 to 2.4, which still loses; a
    // coefficient of 2 lifts it to 4, which wins. When both sides come to nothing the cross
    // promotion keeps the box, unless the choice is forced. The last row has refresh times of
    // zero, which must not upset the choice.
    for (const Case& choice :
         {Case{10, 5, 0.0003, 10, 1.2, false, InPlay}, Case{10, 5, 0.0003, 10, 2, false, CrossPromo},
          Case{0, 5, 0.0001, 10, 100, false, InPlay}, Case{10, 5, 0, 10, 0, false, CrossPromo},
          Case{10, 5, 0, 10, 1, true, InPlay}, Case{10, 0, 0.001, 0, 10, false, InPlay}}) {
        EXPECT_EQ(InPlayMediationCalculator::ChooseWinner(choice.Cpm, choice.CrossRefresh, choice.Revenue,
                                                          choice.InPlayRefresh, choice.Coef, choice.Force),
                  choice.Winner)
            << choice.Cpm << " " << choice.Revenue << " " << choice.Coef;
    }
}

TEST_F(PromoTest, TheMediationYieldsToTheInPlayAdThatEarnsMoreAndTheStandInDrawsItOverTheBox) {
    Server.Serve("/a.mp4", {.Body = Clip});
    // The cpm arrives as text and must still be read as the number 10.
    Answer(Line("a", R"(, "cpm": "10")"));
    // A winner of 1 is the in-play ad and 0 the cross promotion, for the same figures as in the
    // first two rows of the test above.
    for (const auto& [coef, winner] : {std::pair{1.2, 1}, std::pair{2.0, 0}}) {
        StartAfresh();
        LaunchPromo(fmt::format(R"({{"runtime": {{"inplay_type": 2}}, "ads_settings": {{"inplay_id": "box",
            "cross_refresh_timeout": 5, "inplay_refresh_timeout": 10, "inplay_coef": {}}}}})",
                                coef),
                    R"(, "inPlay": {"fill": true, "revenue": 0.0003})");
        CrossPromo& box = PlaceBox();
        box.Show();
        const auto compared = Play->Events("pk_inplay_compare");
        // One show of the box makes one comparison.
        ASSERT_EQ(compared.size(), 1u) << coef;
        EXPECT_EQ(compared[0][Param1].AsInt(), winner) << coef;
        EXPECT_EQ(Json::Parse(compared[0][Extra1].AsString())["cpm"].AsDouble(), 10);
        // The revenue is brought to the scale of the cpm: 0.0003 becomes 30.
        EXPECT_DOUBLE_EQ(Json::Parse(compared[0][Extra2].AsString())["cpm"].AsDouble(), 0.0003 * 100000);
        // The native ad is asked for only when it has won.
        EXPECT_EQ(Play->Calls("showInPlay").size(), winner == 1 ? 1u : 0u) << coef;
    }

    // The centre of the box goes in whole points, from the top left of the screen.
    StartAfresh();
    LaunchPromo(R"({"runtime": {"inplay_type": 1}, "ads_settings": {"inplay_id": "box"}})",
                R"(, "inPlay": {"fill": true})");
    CrossPromo& box = PlaceBox();
    box.Show();
    Play->RunFrames();
    const Rect rect = box.promoRect->ScreenRect();
    const float density = PKBridgeManager::GetScreenScale();
    const Json args = Play->Calls("showInPlay").back();
    EXPECT_EQ(args[0].AsFloat(), std::nearbyint(rect.Center().x / density));
    // The rectangle is in pixels counted from the bottom, so y is turned over before the division:
    // with a height of 1000, a centre at 300 and a density of 2 it would be 350.
    EXPECT_EQ(args[1].AsFloat(), std::nearbyint((Screen::Height() - rect.Center().y) / density));
    EXPECT_EQ(args[2].AsFloat(), std::nearbyint(rect.Width() / density));
    EXPECT_TRUE(HasInPlayTile());
    box.Hide();
    // The tile is looked for after further frames, since hiding need not remove it at once.
    Play->RunFrames();
    EXPECT_FALSE(HasInPlayTile());

    // Without an in-play unit in the remote configuration there is none, whatever the native side says.
    LaunchPromo(R"({"runtime": {"inplay_type": 1}})", R"(, "inPlay": {"fill": true})");
    // The native side has fill here as well, so the missing inplay_id alone makes the difference.
    EXPECT_FALSE(InPlayService::Instance().IsAvailable());
}

} // namespace
} // namespace game
