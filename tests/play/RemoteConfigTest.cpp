#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "drive/Staging.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"

namespace {

using Reply = support::LoopbackServer::Reply;

/// A document whose album sets this many merges to a pack, beside these other members of its game settings.
std::string Merges(int merges, std::string_view others = "") {
    return fmt::format(
        R"({{"game_settings": {{{} "collections": {{"collectionsSetup": {{"mergesToNewPack": {}}}}}}}}})", others,
        merges);
}

// A layer that the game refuses costs that layer alone, and the document that held it never serves as the last good
// one: a start whose server fails goes on with what the wholly good one gave.
TEST(RemoteConfigTest, ALayerThatDoesNotReadIsSkippedAndTheLastWhollyGoodDocumentServesLater) {
    const std::pair<std::string, const char*> flawed[] = {
        {Merges(42, R"("events": {"eventsSetup": []},)"),
         "[Params] Invalid 'events' config; keeping fallback settings: Invalid section 'eventsSetup'."},
        {Merges(42, R"("remote_params": "{} more",)"),
         "[Params] Invalid remote_params; using packaged defaults: Unexpected content after the JSON object."},
    };
    for (const auto& [document, warning] : flawed) {
        support::LoopbackServer server;
        server.Serve("/remote", {Merges(41)});
        drive::Driver player({.Host = {.Remote = server.Url("/remote")}});
        const auto merges = [&] {
            player.Ready();
            return drive::Core().ConfigParams().CollectionsSetup.MergesToNewPack;
        };
        const auto relaunchAnswering = [&](const Reply& reply) {
            server.Serve("/remote", reply);
            player.Relaunch();
            return merges();
        };
        EXPECT_EQ(merges(), 41);

        const support::LogCapture log(engine::LogLevel::Warning);
        EXPECT_EQ(relaunchAnswering({document}), 42) << warning;
        EXPECT_EQ(log.Count(warning), 1) << testing::PrintToString(log.Lines);
        EXPECT_EQ(relaunchAnswering({"{}", 500}), 41) << warning;
        EXPECT_EQ(player.Errors(), 0);
    }
}

} // namespace
