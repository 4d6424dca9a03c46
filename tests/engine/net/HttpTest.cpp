/*
 * Sends real requests to a server on the loopback interface and checks the answers. Transfers go
 * on beside the frames, but an answer is delivered only while frames run, so the tests drive
 * frames until Http is no longer busy. A failure arrives as a response with its error set, not as
 * an exception.
 */
#include "engine/net/Http.h"

#include <thread>

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

class HttpTest : public support::EngineTest {
protected:
    void RunUntilAnswered() {
        // The short sleep gives the transfer real time, as simulated frames alone would spin past
        // it.
        for (; Http::IsBusy(); RunFrames())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    HttpResponse Fetch(HttpRequest request, Http::Progress onProgress = {}) {
        const auto answer = Http::Send(Process(), std::move(request), onProgress);
        // Even a request that fails at once must not be answered inside Send, so callers can rely
        // on one order of events.
        EXPECT_FALSE(answer.IsDone());
        RunUntilAnswered();
        return answer.Result();
    }

    support::LoopbackServer Server;
};

TEST_F(HttpTest, SendsEachMethodAndReportsProgress) {
    const std::string large(300'000, '\0');
    Server.Serve("/file", {large});
    std::pair<std::int64_t, std::int64_t> progress;
    const Http::Progress record(Process(), [&](std::int64_t got, std::int64_t all) { progress = {got, all}; });

    EXPECT_EQ(Fetch({Server.Url("/file")}, record).Body, large);
    EXPECT_THAT(progress, testing::Pair(300'000, 300'000));
    EXPECT_TRUE(Fetch({Server.Url("/file"), HttpMethod::Post, "{}", "application/json"}).Succeeded());
    EXPECT_TRUE(
        Fetch({.Url = Server.Url("/file"), .Method = HttpMethod::Patch, .User = "a", .Password = "b"}).Succeeded());

    const auto seen = Server.Requests();
    EXPECT_EQ(seen[1].Method + seen[1].Body + seen[1].Headers.at("Content-Type"), "POST{}application/json");
    // YTpi is "a:b" in Base64, as basic authentication sends it.
    EXPECT_EQ(seen[2].Method + seen[2].Headers.at("Authorization"), "PATCHBasic YTpi");
}

TEST_F(HttpTest, FollowsRedirectsOnlyWhenAsked) {
    Server.Serve("/old", {.Status = 302, .Location = "/new"});
    Server.Serve("/new", {"here"});
    EXPECT_EQ(Fetch({Server.Url("/old")}).Body, "here");

    const HttpResponse stopped = Fetch({.Url = Server.Url("/old"), .FollowRedirects = false});
    EXPECT_EQ(stopped.Status, 302);
    // The server sent a relative address, and the response gives it resolved against the one
    // requested.
    EXPECT_EQ(stopped.Location, Server.Url("/new"));
}

TEST_F(HttpTest, EveryFailureIsAnAnswer) {
    Server.Serve("/hang", {.Hangs = true});
    Server.Serve("/long", {"0123456789"});
    Server.Serve("/escape", {.Status = 302, .Location = "file:///etc/passwd"});
    Server.Serve("/loop", {.Status = 302, .Location = "/loop"});
    // Covers a scheme that is not for the web, a port where nothing listens, redirects to such a
    // scheme or in a circle, a body one byte over its limit, and a header value whose line break
    // would start another header.
    const HttpRequest broken[] = {
        {"file:///etc/passwd"},
        {"http://127.0.0.1:1/"},
        {Server.Url("/escape")},
        {Server.Url("/loop")},
        {.Url = Server.Url("/long"), .MaxBytes = 9},
        {.Url = Server.Url("/long"), .Headers = {{"A", "b\r\nC: d"}}},
    };
    for (const HttpRequest& request : broken) {
        const HttpResponse response = Fetch(request);
        EXPECT_NE(response.Error, "") << request.Url;
        EXPECT_EQ(response.Body, "") << request.Url;
    }
    EXPECT_TRUE(Fetch({.Url = Server.Url("/hang"), .TimeoutSeconds = 0.05}).TimedOut);
    // A 404 is an ordinary answer with its status, unlike the failures above.
    EXPECT_EQ(Fetch({Server.Url("/missing")}).Status, 404);
}

TEST_F(HttpTest, ATrickleIsAStallAndAnErrorPageIsNoProgress) {
    // About a hundred bytes a second: well under the least rate, but never silent.
    Server.Serve("/trickle", {.Body = std::string(400, 'x'), .PauseMilliseconds = 400});
    // The whole body would take about four seconds, so the two-second stall limit is reached
    // first.
    const HttpResponse stalled = Fetch({.Url = Server.Url("/trickle"), .StallSeconds = 2});
    EXPECT_TRUE(stalled.TimedOut);
    EXPECT_FALSE(stalled.Succeeded());

    Server.Serve("/broken", {.Body = std::string(5000, 'e'), .Status = 500});
    std::int64_t progress = 0;
    const Http::Progress record(Process(), [&](std::int64_t got, std::int64_t) { progress = got; });
    EXPECT_EQ(Fetch({Server.Url("/broken")}, record).Status, 500);
    // The 5000 bytes of the error page are not part of the file wanted, so the handler never hears
    // of them.
    EXPECT_EQ(progress, 0);
}

// The url is taken by value because the coroutine outlives the call that starts it. The body
// pointer must stay valid until the routine ends or its owner dies.
Routine FetchInto(Owner owner, std::string url, std::string* body) {
    const auto answer = Http::Send(owner, {url});
    const HttpResponse response = co_await answer;
    *body = response.Body;
}

TEST_F(HttpTest, AnAnswerAfterItsOwnerIsGoneIsDropped) {
    Server.Serve("/late", {"late"});
    Server.Serve("/hang", {.Hangs = true});
    std::string body;
    SceneNode& node = Scenes::NewNode("Owner");
    Start(node, FetchInto(node, Server.Url("/late"), &body));
    Start(node, FetchInto(node, Server.Url("/hang"), &body));
    // Waits without running frames: both requests have reached the server, yet no answer can have
    // been delivered.
    while (Server.Requests().size() < 2)
        std::this_thread::yield();

    node.Destroy();
    // This returns soon only if the request that hangs is given up along with its owner.
    RunUntilAnswered();
    EXPECT_EQ(body, "");
}

} // namespace
} // namespace engine
