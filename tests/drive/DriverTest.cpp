/*
 * Tests the Driver, its text commands and its random player against a tiny application with two
 * buttons. Clicker keeps its count in the preferences and writes pauses to the log, so a test can
 * tell from outside what outlived a kill and which notifications came. Scripts go through Run,
 * which parses one JSON answer from each line of output; other tests call the driver's methods
 * directly.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/base/Global.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "game/common/kit/Kit.h"
#include "host/native/Journal.h"
#include "support/LogCapture.h"

namespace drive {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

/// Counts clicks in the preferences, and logs the phone's notifications. Its other button throws.
class Clicker final : public Component {
public:
    static DriverOptions Options() {
        return {.Application = Application{{[](SceneNode& root) { root.AddChild("Clicker").Add<Clicker>(); }}}};
    }

    static int Clicks() { return Service<Preferences>().GetInt("clicks"); }

    void OnCreate() override {
        Ref<Button> count;
        Ref<Button> fail;
        const Ui ui = Canvas::Overlay(Node()).Node();
        // The offset's y points up from the anchor, so 300,-200 from the top left is the place
        // that the see command reports as 300,200.
        ui.Add(kit::PlainButton(count, "Count me").At(Anchor::TopLeft, {300, -200}));
        ui.Add(kit::PlainButton(fail, "Fail"));
        count->OnClick.Subscribe(*this, [] { Service<Preferences>().SetInt("clicks", Clicks() + 1); });
        fail->OnClick.Subscribe(*this, [] { throw std::runtime_error("As asked"); });
    }

    void Update() override {
        // A new vector is built in each frame with a pointer held, so such frames allocate. The
        // stats command is expected to count 0 before the pointer goes down and more than 0 after.
        if (Input::PointerHeld())
            _litter = std::vector<int>(1);
    }

    void OnPause(bool paused) override {
        Log::Info(fmt::format("{} {}", paused ? "pause" : "resume", DateTime::Now().ToString()));
    }

private:
    std::vector<int> _litter;
};

class DriverTest : public testing::Test {
protected:
    std::vector<Json> Run(const std::string& script) {
        std::istringstream input(script);
        std::stringstream output;
        EXPECT_TRUE(RunCommands(Play, input, output));
        std::vector<Json> answers;
        for (std::string line; std::getline(output, line);)
            answers.push_back(Json::Parse(line));
        return answers;
    }

    // Declared before Play, so it is built first and destroyed last, and is there for whatever the
    // driver logs at its launch.
    support::LogCapture Log;
    Driver Play{Clicker::Options()};
};

TEST_F(DriverTest, AnswersEachCommandWithOneLine) {
    // Eleven lines give nine answers: the blank line gets none, and the wait after quit is not
    // run. The carriage return after Fail must not become part of the name. The one error, from
    // that button, is still counted after the relaunch.
    const auto answers = Run("wait 1\n\nsee\npress Fail\r\nwait 1\nstats\ndown 3 5 5\nstats\nrelaunch\nquit\nwait 1\n");
    ASSERT_EQ(answers.size(), 9u);
    EXPECT_EQ(answers[0].Dump(), R"({"ok":true,"errors":0})");
    const Json& button = answers[1]["buttons"].AsArray().at(0);
    EXPECT_EQ(button["name"], Json("Count me"));
    EXPECT_EQ(Vec2(button["x"].AsFloat(), button["y"].AsFloat()), Vec2(300, 200));
    EXPECT_EQ(answers[4]["allocations"], Json(0));
    EXPECT_GT(answers[6]["allocations"].AsInt(), 0);
    EXPECT_EQ(answers[8].Dump(), R"({"ok":true,"errors":1})");
}

TEST_F(DriverTest, ABadCommandIsRefusedAndChangesNothing) {
    // Ten bad commands, then the answer to the implied quit, make eleven. The game's clock must
    // still be at 0, so not even a refused wait may run a frame.
    const auto answers = Run("dance\nwait\nwait soon\nwait nan\nwait -1\ntap 300 200 1\nup 1.5\npress Nobody\n"
                             "shot /nowhere/shot.png\nsave");
    ASSERT_EQ(answers.size(), 11u) << "The end of the input is a quit";
    for (const Json& answer : std::span(answers).first(10))
        EXPECT_TRUE(answer["why"].IsString() && !answer["ok"].AsBool()) << answer.Dump();
    EXPECT_EQ(Play.GameSeconds(), 0);
}

TEST_F(DriverTest, PauseAndResumeAlternateAndTheClockMovesBetweenThem) {
    // The first resume, the second pause and the last resume change nothing, so they log nothing.
    // The hour away ends in a resume at 11:00, and the clock set back by 60 seconds makes the next
    // pause 10:59.
    Run("resume\npause\npause\naway 3600\nclock -60\npause\nresume\nresume");
    EXPECT_THAT(Log.Lines, ElementsAre("pause 2026-01-05T10:00:00+01:00", "resume 2026-01-05T11:00:00+01:00",
                                       HasSubstr("pause 2026-01-05T10:59:00"), HasSubstr("resume")));
}

TEST_F(DriverTest, PreferencesSurviveAPauseOrAQuitButNotAKill) {
    // Clicks once, goes through the given moment, then kills and relaunches, so only what that
    // moment saved is left. The calls build on each other: Kill loses its click and leaves 0,
    // Pause saves 1, and Quit adds one to make 2.
    const auto clickThen = [this](void (Driver::*moment)()) {
        Play.Press("Count me");
        (Play.*moment)();
        Play.Kill();
        Play.Relaunch();
        return Clicker::Clicks();
    };
    EXPECT_EQ(clickThen(&Driver::Kill), 0);
    EXPECT_EQ(clickThen(&Driver::Pause), 1);
    EXPECT_EQ(clickThen(&Driver::Quit), 2);
}

TEST_F(DriverTest, AJournalLineCutShortByAKillIsNoCall) {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // Calls reads it. The second line stops inside a string and has no line break.
    std::ofstream(std::filesystem::path(Play.Options().Host.DataFolder) / host::Journal::FileName)
        << R"({"t": 1, "call": "trackEvent", "args": ["first"]})"
           "\n"
        << R"({"t": 2, "call": "trackEvent", "args": ["sec)";
    EXPECT_THAT(Play.Calls("trackEvent"), ElementsAre(Json(Json::Array{Json("first")})));
}

TEST(MonkeyTest, TheSameSeedPlaysTheSameWay) {
    const auto play = [](std::uint64_t seed) {
        support::LogCapture log;
        DriverOptions options = Clicker::Options();
        options.Seed = seed;
        Driver driver(options);
        PlayLikeAMonkey(driver, 100);
        EXPECT_GT(Clicker::Clicks(), 0);
        // The lines are copied before the driver is destroyed, so nothing logged during its
        // teardown enters the comparison.
        return log.Lines;
    };
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
}

} // namespace
} // namespace drive
