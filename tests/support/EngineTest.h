#pragma once

#include <gmock/gmock.h>

#include "engine/app/Engine.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/storage/Preferences.h"
#include "support/LogCapture.h"

namespace support {

/// A fixture with a running engine and an empty scene. It fails a test in which an exception went uncaught.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest() {
        engine::Provide<engine::Preferences>(Prefs);
        engine::Provide<engine::Device>(Phone);
    }

    void TearDown() override {
        EXPECT_EQ(engine::UncaughtCount(), ExpectedUncaught) << testing::PrintToString(Log.Lines);
    }

    void RunFrames(int count = 1, double seconds = FrameSeconds) {
        for (int frame = 0; frame < count; ++frame)
            Loop.Frame(seconds);
    }

    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

    LogCapture Log;
    engine::Preferences Prefs;
    engine::Device Phone;
    engine::Engine Loop;
    int ExpectedUncaught = 0;
};

} // namespace support
