// These also run under the thread sanitizer, in a program that has only the engine, the SDK layer and the stand-in.

#include <future>

#include "engine/base/Clock.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/YebKitApp.h"
#include "game/sdk/bridge/PKMainThreadDispatcher.h"
#include "game/sdk/services/FileSystemService.h"
#include "host/native/NativeStandIn.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace game {
namespace {

using Dispatcher = PKMainThreadDispatcher;
using testing::ElementsAre;

/// Keeps what the stand-in uses alive for longer than the engine.
struct Surroundings {
    support::TempFolder Temp;
    VirtualClock Watch;
    DataFolder Folder{Temp / "data"};
    // Members are built in the order of declaration, and this one takes the three above it, so it
    // stays last.
    host::NativeStandIn Native{{}, Temp.Write("remote.json", R"({"runtime": {"debug": 1}})"), Folder, Watch};
};

// Surroundings is the first base, so it is built before the engine and destroyed after it.
class ThreadsTest : protected Surroundings, public support::EngineTest {
protected:
    ThreadsTest() {
        Provide<Clock>(Watch);
        Provide<DataFolder>(Folder);
        Provide<NativeBridge>(Native);
        Native.Start();
    }

    // Waits here, while the engine and the log still exist, for callbacks that are under way.
    ~ThreadsTest() override { Native.AwaitCallbacks(); }

    // Runs no frame if `done` already holds, and has no time limit: a condition that never comes
    // true hangs the test.
    void RunUntil(const std::function<bool()>& done) {
        for (; !done(); RunFrames()) {
            Native.Tick(FrameSeconds);
            std::this_thread::yield();
        }
    }

    /// Runs `work` on another thread while frames go by.
    template <class Work>
    auto OnWorker(Work work) {
        // The async policy forces a real thread; a deferred task would never report ready, and the
        // loop would not end.
        auto result = std::async(std::launch::async, work);
        RunUntil([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        // An exception thrown by `work` is rethrown here on the test's thread, which is what lets
        // a test expect it.
        return result.get();
    }
};

TEST_F(ThreadsTest, PostedActionsRunInTheNextFrameInOrderPastAFailure) {
    std::vector<int> order;
    std::jthread([&] {
        Dispatcher::Post([&] { order.push_back(1); });
        Dispatcher::Post([] { throw std::runtime_error("second"); });
        Dispatcher::Post([&] { order.push_back(3); });
    }).join();
    // The worker has been joined, so its three actions are already queued; this one, posted from
    // the main thread, still runs at once and ahead of them.
    Dispatcher::Post([&] { order.push_back(0); });
    EXPECT_THAT(order, ElementsAre(0));

    RunFrames();
    EXPECT_THAT(order, ElementsAre(0, 1, 3));
    EXPECT_EQ(Log.Count("[PKMainThreadDispatcher] Action error: second"), 1);
}

TEST_F(ThreadsTest, SendBringsBackTheResultOrTheFailure) {
    const auto ask = [] { return Dispatcher::Send<bool>(Dispatcher::IsMainThread); };
    // Before the dispatcher is initialized, a Send from another thread throws instead of waiting.
    EXPECT_THROW(OnWorker(ask), std::logic_error);

    Dispatcher::Initialize();
    // A second dispatcher is reported as a duplicate, and Send goes on working after it.
    Scenes::NewNode("Second").Add<Dispatcher>();
    EXPECT_EQ(Log.Count("Duplicate instance"), 1);
    EXPECT_TRUE(OnWorker(ask));
    EXPECT_THROW(OnWorker([] { return Dispatcher::Send<int>([]() -> int { throw std::range_error(""); }); }),
                 std::range_error);
}

TEST_F(ThreadsTest, TheStandInCallsBackInOrderWhileOtherThreadsUseTheBridge) {
    YebKitApp::Init({});
    // No frame has run since Init, so no progress has arrived yet.
    EXPECT_EQ(YebKit::initializedProgress(), 0);
    FileSystemService file("shared");
    const auto useBridge = [&] {
        file.SaveFile("text");
        FileSystemService("missing").ReadFile();
        YebKit::trackEvent("from_a_worker");
        return YebKit::BuildVersion();
    };
    auto other = std::async(std::launch::async, useBridge);
    EXPECT_EQ(OnWorker(useBridge), "1.0.0");
    // The wait for the first worker is itself put on a worker, because a plain get here would stop
    // the frames while it blocks.
    EXPECT_EQ(OnWorker([&] { return other.get(); }), "1.0.0");
    RunUntil(YebKit::isInitialized);

    std::string states;
    // Takes the one character after the bracket, so "OnInitStateChanged(4" adds "4"; a state that
    // is missing, repeated or out of order changes the string.
    for (const std::string& line : Log.Lines)
        if (const auto place = line.find("OnInitStateChanged("); place != line.npos)
            states += line[line.find('(', place) + 1];
    EXPECT_EQ(states, "4567") << "The log opens with the remote configuration, after state 3";
}

} // namespace
} // namespace game
