#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/YebKitApp.h"
#include "game/sdk/bridge/YebKitBridgeCallbacks.h"
#include "host/native/NativeSettings.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace support {

/// The SDK layer and the native stand-in over an empty scene. It fails a test in which an exception went uncaught.
class SdkTest : public testing::Test {
protected:
    /// Starts with this remote document, in a file that the test may write again.
    void Launch(std::string_view remote = "{}", std::string_view native = "{}") {
        LaunchFrom(Temp.Write("remote.json", remote), native);
    }

    /// Starts, or starts again, and runs until the SDK is ready.
    void LaunchFrom(std::string source, std::string_view native = "{}") {
        const engine::Application application{{[](engine::SceneNode&) {}},
                                              [this] { game::YebKitApp::Init(Deployment); }};
        Play.reset();
        Play.emplace(drive::DriverOptions{.Host = {Temp / "data", source, Temp.Write("native.json", native)},
                                          .Application = application});
        ASSERT_TRUE(Play->WaitUntil(game::YebKit::isInitialized));
    }

    /// A callback that the stand-in would not make by itself.
    static void CallBack(std::string_view name, std::vector<engine::NativeValue> arguments = {}) {
        game::YebKitBridgeCallbacks::Receive(name, arguments);
    }

    /// The message of each "pk_nimbe_exception" so far.
    std::vector<std::string> Reports() const {
        constexpr std::size_t Extra1 = 5;
        std::vector<std::string> messages;
        for (const engine::Json& event : Play->Events("pk_nimbe_exception"))
            messages.push_back(event[Extra1].AsString());
        return messages;
    }

    /// The arguments of the latest native call of that name, as JSON.
    std::string LastCall(std::string_view name) const {
        const auto calls = Play->Calls(name);
        return calls.empty() ? "none" : calls.back().Dump();
    }

    void TearDown() override {
        if (Play) {
            EXPECT_EQ(Play->Errors(), 0) << testing::PrintToString(Log.Lines);
        }
    }

    /// What the game is told of its deployment; the stand-in reads its own from the native settings.
    game::DeploymentSettings Deployment;
    LogCapture Log;
    TempFolder Temp;
    std::optional<drive::Driver> Play;
};

} // namespace support
