/*
 * Checks how the game downloads a bundle of levels, keeps it and recovers from failures. The
 * fixture builds a share folder whose catalogue lists that bundle as remote and whose settings
 * point at a loopback server. Each test sets the server's reply with Serve and launches its own
 * driver on Options(). The server's count of requests and the copy in the data folder then tell
 * whether a bundle was fetched, refused or reused.
 */
#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Staging.h"
#include "engine/content/ContentLibrary.h"
#include "engine/json/Json.h"
#include "engine/storage/DataFolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

/// A copy of the game in which the first levels' bundle is remote, and a server for it.
class RemoteLevelsTest : public testing::Test {
protected:
    RemoteLevelsTest() {
        // Fonts and packages are linked, as nothing here changes them. The config and bundles
        // folders are real ones, because files are written into them.
        for (const char* folder : {"fonts", "packaged"})
            fs::create_directory_symlink(Built.Folder() / folder, Share / folder);
        fs::create_directory(Share / "config");
        fs::create_directory(Share / "bundles");
        std::string config = *Built.ReadText("config/default.json");
        // Finds the key, the colon after it and the opening quote of its value, and inserts the
        // server's address right after that quote. Whatever the value held before stays behind it.
        config.insert(config.find('"', config.find(':', config.find("cdnEndpoint"))) + 1, Server.Url("/"));
        Share.Write("config/default.json", config);
        WriteCatalogue(Remote.Assets);
    }

    /// Lists the bundle as remote for some levels and, before that, as packaged for others.
    void WriteCatalogue(const std::vector<std::string>& remote, const std::vector<std::string>& packaged = {}) {
        std::vector<std::string> lines;
        // Doubled braces stand for single ones in the format. The assets are joined with the
        // quotes between them, so a and b become ["a","b"], and an empty list becomes [""].
        const auto add = [&](const CatalogueEntry& entry, bool isRemote, const std::vector<std::string>& assets) {
            lines.push_back(fmt::format(R"({{"name":"{}","sha256":"{}","size":{},"remote":{},"assets":["{}"]}})",
                                        entry.Name, entry.Sha256, entry.Size, isRemote, fmt::join(assets, R"(",")")));
        };
        // The bundle is recognised by its address, as Remote refers to an entry of this same
        // catalogue. It keeps its packaged line with the given assets and gets its remote line
        // after the loop.
        for (const CatalogueEntry& entry : Built.Catalogue())
            if (!entry.Remote)
                add(entry, false, &entry == &Remote ? packaged : entry.Assets);
        add(Remote, true, remote);
        Share.Write("catalogue.json", fmt::format(R"({{"bundles":[{}]}})", fmt::join(lines, ",")));
    }

    // The data folder belongs to the test, so a downloaded bundle outlives a relaunch and can be
    // damaged in between.
    drive::DriverOptions Options() const {
        return {.Host = {.DataFolder = Data.Path(), .Remote = "none", .ShareFolder = Share.Path()}};
    }
    void Serve(support::LoopbackServer::Reply reply) { Server.Serve("/" + Remote.FileName(), std::move(reply)); }
    std::string Cached() const { return Data / ("bundles/" + Remote.FileName()); }
    // Four bytes in the middle are replaced by four others, so the size still matches the
    // catalogue and the hash alone gives the damage away.
    std::string Tampered() const { return std::string(Bytes).replace(Bytes.size() / 2, 4, "oops"); }

    support::LogCapture Log;
    // Remote and Bytes are initialised from Built, so it has to be declared before them.
    ContentLibrary Built;
    const CatalogueEntry& Remote = *Built.FindBundleWith("levels/Ocean");
    const std::string Bytes = *Built.ReadText("packaged/" + Remote.FileName());
    support::LoopbackServer Server;
    support::TempFolder Share;
    support::TempFolder Data;
};

TEST_F(RemoteLevelsTest, ThePreloadScreenWaitsThroughEveryKindOfFailureAndGoesOnWhenTheServerIsBack) {
    drive::Driver driver(Options());
    // In turn: an error status, a redirect to a local file, a body cut off, the right length with
    // wrong content, and the right content with more after it.
    const support::LoopbackServer::Reply failures[] = {{.Status = 503},
                                                       {.Status = 302, .Location = "file:///etc/hostname"},
                                                       {.Body = Bytes, .Cuts = true},
                                                       {.Body = Tampered()},
                                                       {.Body = Bytes + "more"}};
    for (const auto& failure : failures) {
        Serve(failure);
        const std::size_t before = Server.Requests().size();
        // The third request shows that one which got this reply has failed.
        ASSERT_TRUE(driver.WaitUntil([&] { return Server.Requests().size() > before + 2; }));
        // The game must not have started, nor may any of the bad replies have been stored as the
        // bundle.
        EXPECT_FALSE(game::CoreContainer::Instance());
        EXPECT_FALSE(fs::exists(Cached()));
    }
    driver.Wait(0.2);
    EXPECT_TRUE(driver.See().Shows("Waiting for connection…"));

    Serve({.Body = Bytes});
    driver.Ready();
    EXPECT_TRUE(driver.WaitUntil([&] { return driver.See().Shows("Ocean"); }, 2));
    EXPECT_THAT(
        driver.Events("download_assets_completed").at(0).Dump(),
        testing::HasSubstr(fmt::format("levels_count={},conn=wifi,bytes={},dur=", Remote.Assets.size(), Bytes.size())));
    // Each failed try has its own start event, and the one that succeeded adds the last.
    EXPECT_EQ(driver.Events("download_assets_started").size(), driver.Events("download_assets_failed").size() + 1);
    EXPECT_EQ(driver.Errors(), 0);
}

TEST_F(RemoteLevelsTest, AServerThatKeepsFailingIsAskedLessAndLessOftenAndItsErrorPagesAreNoProgress) {
    Serve({.Body = std::string(200'000, 'e'), .Status = 500});
    drive::Driver driver(Options());
    driver.Wait(30);
    // Pauses that double up to some seconds; a try every frame or two would have made hundreds.
    EXPECT_LE(Server.Requests().size(), 16u);
    // The lower limit shows that the game keeps trying and doesn't give up.
    EXPECT_GE(Server.Requests().size(), 6u);
    EXPECT_TRUE(driver.See().Shows("0% (0 B/"));
    EXPECT_TRUE(driver.See().Shows("Waiting for connection…"));

    Serve({.Body = Bytes});
    // The pauses must have stayed short enough for the next try to come and finish within 10
    // seconds.
    EXPECT_TRUE(driver.WaitUntil([] { return static_cast<bool>(game::CoreContainer::Instance()); }, 10));
    EXPECT_EQ(driver.Errors(), 0);
}

TEST_F(RemoteLevelsTest, ASlowDownloadShowsItsProgressAndIsFetchedAgainOnlyWhenItsCopyIsDamaged) {
    // A damaged copy also lies in the share folder. The one request counted below shows that it
    // was not accepted in place of a download.
    Share.Write("bundles/" + Remote.FileName(), Tampered());
    Serve({.Body = Bytes, .PauseMilliseconds = 60});
    drive::Driver driver(Options());
    // A set, so the same text seen in many frames counts once; three different ones show that the
    // progress moved.
    std::set<std::string> steps;
    driver.WaitUntil([&] {
        for (const drive::SeenText& seen : driver.See().Texts)
            if (seen.Text.ends_with(" MB)"))
                steps.insert(seen.Text);
        return static_cast<bool>(game::CoreContainer::Instance());
    });
    EXPECT_GE(steps.size(), 3u);
    driver.Ready();
    driver.Relaunch();
    driver.Ready();
    // Still one request after a second launch, so the stored copy was used.
    EXPECT_EQ(Server.Requests().size(), 1u);

    // The game is shut down first, so the damage is there when the next launch looks at the stored
    // copy.
    driver.Quit();
    Data.Write("bundles/" + Remote.FileName(), Tampered());
    Serve({.Body = Bytes});
    driver.Relaunch();
    driver.Ready();
    // Compared inside EXPECT_TRUE, so a failure doesn't print the whole bundle.
    EXPECT_TRUE(ReadWholeFile(Cached()) == Bytes);
    EXPECT_EQ(driver.Errors(), 0);
}

TEST_F(RemoteLevelsTest, ContentThatArrivesAfterARestartReachesItsCardAndItsMenuEntry) {
    // The same bundle is listed as packaged for Ocean and as remote for Wedding, so the game can
    // start with one while the other is on its way.
    WriteCatalogue({"levels/Wedding"}, {"levels/Ocean"});
    // Ten seconds in all, so that a busy machine still sees the download under way.
    Serve({.Body = Bytes, .PauseMilliseconds = 1000});
    drive::Driver driver(Options());
    driver.Ready();
    driver.Wait(0.1);
    drive::Core().GameManager->RestartGame({});
    // Lets the restart get under way before the game is asked whether it is ready.
    driver.RunFrames(2);
    driver.Ready();
    driver.Wait(0.5);
    EXPECT_TRUE(driver.See().Shows("Downloading level..."));
    driver.Press("Home");
    driver.Wait(0.4);
    EXPECT_TRUE(driver.See().Shows("DOWNLOADING.."));

    EXPECT_TRUE(driver.WaitUntil([&] { return driver.See().Shows("Wedding"); }));
    driver.Press("Play");
    driver.Wait(2);
    EXPECT_TRUE(driver.See().Shows("Wedding") && driver.See().Button("Card Wedding"));
    // The restart must not have begun the download a second time.
    EXPECT_EQ(Server.Requests().size(), 1u);
    EXPECT_EQ(driver.Errors(), 0);
}

TEST_F(RemoteLevelsTest, ABundleThatLacksOneOfItsLevelsIsAFailedDownload) {
    // The bytes match their size and hash, but the catalogue promises a level that isn't inside,
    // so the failure comes after the transfer.
    WriteCatalogue({"levels/Ocean", "levels/Italia"});
    Serve({.Body = Bytes});
    drive::Driver driver(Options());
    EXPECT_TRUE(driver.WaitUntil([&] { return Log.Count("levels/Italia.json") > 0; }));
    EXPECT_FALSE(game::CoreContainer::Instance());
}

} // namespace
