#include <gmock/gmock.h>

#include "engine/storage/DataFolder.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace drive {
namespace {

using support::Shell;

// Two processes, so that nothing that differs between them, such as addresses, can hide.
TEST(ReplayTest, TheSameSeedAndScriptGiveTheSameSaveByteForByte) {
    const support::TempFolder temp;
    // Levels open the farm, the album and the events; the monkey and the time away reach the rest.
    const std::string script = temp.Write("script", "ready\nplay 5\nmonkey 300\naway 7200\nrelaunch\nready\nplay 1\n");
    const auto start = [&](const std::string& name) {
        return std::make_unique<Shell>(
            fmt::format("\"$bin\"/stickleback-drive --seed 7 --data {} <{} 2>/dev/null", temp / name, script));
    };
    const auto first = start("first");
    const auto second = start("second");
    for (const auto& run : {first.get(), second.get()})
        for (std::string answer; !(answer = run->ReadLine()).empty();)
            EXPECT_THAT(answer, testing::StartsWith(R"({"ok":true,"errors":0)"));
    EXPECT_EQ(first->ExitStatus(), 0);
    EXPECT_EQ(second->ExitStatus(), 0);
    const std::string save = engine::ReadWholeFile(temp / "first/preferences.json");
    EXPECT_THAT(save, testing::HasSubstr(R"(\"completedPicture\":true)"));
    EXPECT_EQ(save, engine::ReadWholeFile(temp / "second/preferences.json"));
}

} // namespace
} // namespace drive
