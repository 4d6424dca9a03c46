/*
 * Runs the built programs as separate processes and checks what a user or a script would see of
 * them: exit status, error lines, and the save left behind. A small scene of its own, the Sampler,
 * is played twice, once through the driver without a display and once in a real window on a
 * private X server. Both runs use the same drag and click, at positions shared by the scene and
 * its players. Data folders are temporary, and one is read back only after the program that used
 * it has ended.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "bench/Pile.h"
#include "drive/Driver.h"
#include "engine/base/Global.h"
#include "engine/base/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "game/common/kit/Kit.h"
#include "game/core/save/CoreBufferedStorage.h"
#include "host/Desktop.h"
#include "host/Program.h"
#include "support/Shell.h"
#include "support/TempFolder.h"

namespace host {
namespace {

using namespace game;
using testing::HasSubstr;

using support::Shell;

/// An X server of a phone's shape, for as long as it lives.
class Display {
public:
    // The server would run on by itself, so it is told to end and then waited for, before the
    // members are destroyed.
    ~Display() {
        kill(_serverId, SIGTERM);
        _server.ExitStatus();
    }

    const std::string& Name() const { return _name; }

private:
    // The shell prints its own process id and then becomes Xvfb through exec, so that id is the
    // server's. With -displayfd 1 the server picks a free display and writes its number to the
    // same output. The members below read these two lines in the order of their declaration, so
    // they must not be reordered.
    Shell _server{"echo $$; exec Xvfb -displayfd 1 -screen 0 270x480x24 2>/dev/null"};
    pid_t _serverId = std::stoi(_server.ReadLine());
    std::string _name = ":" + std::to_string(std::stoi(_server.ReadLine()));
};

TEST(ProgramTest, TheGameWritesItsSaveWhenItIsTerminated) {
    const support::TempFolder temp;
    const Display display;
    // The desktop's libraries keep a few blocks until exit, some past being unloaded, where no suppression can name
    // them. The driver's scenarios check the game for leaks.
    Shell game(fmt::format("echo $$; ASAN_OPTIONS=detect_leaks=0 DISPLAY={} exec timeout 120 $bin/stickleback "
                           "--verbose --remote none --size 270x480 --data {} 2>&1",
                           display.Name(), temp.Path()));
    // The id belongs to timeout, which took the shell's place. It passes SIGTERM on to the game
    // and ends with the game's status, while a game that hangs for 120 seconds gives a failing
    // one.
    const pid_t gameId = std::stoi(game.ReadLine());
    // ReadLine keeps the newline, so an empty string means the end of the output and not a blank
    // line. Reading on after the signal also keeps the game from blocking on a full pipe while it
    // shuts down.
    for (std::string line; !(line = game.ReadLine()).empty();)
        if (line.find("Core Container Completed") != line.npos)
            kill(gameId, SIGTERM);
    EXPECT_EQ(game.ExitStatus(), 0);
    EXPECT_THAT(Preferences(DataFolder(temp.Path())).GetString(CoreBufferedStorage::ContentKey),
                HasSubstr(R"("hasLaunchedBefore":true)"));
}

TEST(ProgramTest, EachStartUpErrorIsOneLineAndAFailingStatus) {
    const support::TempFolder temp;
    // Stays open for the whole test, so that the case using it finds its folder held by another
    // process.
    const DataFolder taken(temp / "taken");
    // A usable folder for the cases that are meant to fail over something else.
    const std::string data = " --data " + temp / "data";
    // Folders in which no save could ever be written.
    std::filesystem::create_directories(temp / "saveFolder/preferences.json");
    // A folder stands where the lock file has to be opened.
    std::filesystem::create_directories(temp / "lockFolder/lock");
    std::filesystem::create_directory(temp / "saveOutside");
    // The target holds valid JSON, so only its place outside the folder can cause the complaint.
    std::filesystem::create_symlink(temp.Write("outside.json", "{}"), temp / "saveOutside/preferences.json");
    const std::pair<std::string, const char*> cases[] = {
        {"stickleback --nonsense", "--nonsense"},
        {"stickleback --size 0x5", "--size"},
        {"stickleback --data " + temp.Write("file", "") + "/data", "Cannot create the data folder"},
        {"stickleback --data /proc", "Cannot write to the data folder"},
        {"stickleback --data " + taken.Root(), "Another running copy"},
        {"stickleback-drive --data " + temp / "saveFolder", "saveFolder/preferences.json: it is a folder"},
        {"stickleback-drive --data " + temp / "saveOutside", "preferences.json: it leads out of the data folder"},
        {"stickleback-drive --data " + temp / "lockFolder", "lockFolder/lock: Is a directory"},
        {"stickleback --remote " + temp / "missing" + data, "missing"},
        {"stickleback --native " + temp.Write("native", R"({"liveHost": "ftp://a"})") + data, "liveHost"},
        {"stickleback --native " + temp.Write("hostile", R"({"bannerHeight": 100000})") + data,
         "hostile: Expected a number from 0 to 400. Path 'bannerHeight'."},
        // Each file that an option or a setting names is read to a bound, even one that never ends.
        {"stickleback --remote /dev/zero" + data, "/dev/zero: it is larger than 4194304 bytes"},
        {"stickleback --native /dev/zero" + data, "/dev/zero: it is larger than 1048576 bytes"},
        {"stickleback --native " + temp.Write("prices", R"({"priceList": "/dev/zero"})") + data,
         "/dev/zero: it is larger than 1048576 bytes"},
        {"stickleback" + data, "Cannot open the display"},
        {"stickleback-drive --ads sometimes", "--ads"},
        {"stickleback-drive --clock noon", "clock"},
    };
    for (const auto& [command, complaint] : cases) {
        // Errors join the standard output so that ReadLine sees them. The empty input keeps a
        // program that starts by mistake from waiting for commands.
        Shell program("\"$bin\"/" + command + " 2>&1 </dev/null");
        EXPECT_THAT(program.ReadLine(), HasSubstr(complaint));
        // A second line would come back with at least its newline, so the empty string proves
        // there was just one.
        EXPECT_EQ(program.ReadLine(), "") << command;
        EXPECT_NE(program.ExitStatus(), 0) << command;
    }
}

TEST(ProgramTest, AComplaintThatCannotBeWrittenStillEndsWithItsStatus) {
    const support::TempFolder temp;
    std::filesystem::create_directory(temp / "preferences.json");
    // A wrong option ends with 2 and a failed start with 1, so the two must stay apart even when
    // the message is lost.
    const std::pair<std::string, const char*> cases[] = {
        {"\"$bin\"/stickleback --nonsense </dev/null", "2\n"},
        // It cannot start, since no save could be written.
        {"echo ready | \"$bin\"/stickleback-drive --data " + temp.Path() + " >/dev/null", "1\n"},
    };
    for (const auto& [command, status] : cases) {
        // Every write to /dev/full fails as if the disk were full. In the piped case both the
        // redirection and $? belong to the last command, the driver, not to echo.
        Shell program(command + " 2>/dev/full; echo $?");
        EXPECT_EQ(program.ReadLine(), status) << command;
    }
}

TEST(ProgramTest, TextThatCannotBeWrittenToStandardOutputFailsTheProgram) {
    const support::TempFolder temp;
    for (const std::string& command : {std::string("\"$bin\"/stickleback --help </dev/null"),
                                       "echo ready | \"$bin\"/stickleback-drive --data " + temp.Path()}) {
        // The order of the redirections matters: errors are first tied to the pipe, and only then
        // is the output sent to /dev/full. The other way round both would go to /dev/full and no
        // complaint could be read.
        Shell program(command + " 2>&1 >/dev/full");
        // Other lines may come first; only the last has to be the complaint.
        std::string last;
        for (std::string line; !(line = program.ReadLine()).empty();)
            last = line;
        EXPECT_THAT(last, HasSubstr("Cannot write to standard output")) << command;
        EXPECT_EQ(program.ExitStatus(), 1) << command;
    }
    // The counterpart: the same command succeeds when its output can be written.
    EXPECT_EQ(Shell("\"$bin\"/stickleback --help >/dev/null").ExitStatus(), 0);
}

/// A bit of everything that the engine does. Dragging the list and then pressing "Open" shows the popup.
class Sampler final : public Component {
public:
    // In pixels of a 1080 by 1920 screen, counted from the top left with y downwards, as the
    // pointer uses them.
    static constexpr Vec2 ListCentre{300, 400};
    static constexpr Vec2 ButtonCentre{800, 400};

    static Application Make() {
        return {{[](SceneNode& root) { root.AddChild("Sampler").Add<Sampler>(); }}};
    }

    void OnCreate() override {
        // The click handler needs the button, the popup and the list, which BuildUi fills in, so
        // both builders come first.
        BuildWorld();
        BuildUi();
        _open->OnClick.Subscribe(*this, [this] {
            // A position of 1 is the top of the list. The popup shows only when the list has been
            // scrolled, so seeing it proves that the drag and the click both arrived.
            _popup->SetActive(_list->NormalizedPosition().y < 0.99f);
            Log::Info("Clicked");
        });
    }

    // Leaves a trace that outlives the program: 1 when the popup was open at the end, which the
    // windowed run reads back.
    void OnQuit() override { Service<Preferences>().SetInt("popup", _popup->IsActiveSelf()); }

private:
    void BuildWorld() {
        auto& camera = Node().AddChild("Camera").SetPosition({0, 10, -10}).Add<Camera>();
        camera.OrthographicSize = 11;
        camera.Background = Theme::SkyTop;
        for (const Rect& wall : bench::Pile::Walls)
            Node().AddChild("Wall").Add<BoxCollider>(wall.Size(), wall.Center());
        for (const auto& body : bench::Pile::Bodies()) {
            SceneNode& node = Node().AddChild("Item").SetPosition(body.Position);
            node.Add<Rigidbody>();
            node.Add<PolygonCollider>(body.Outline);
            node.AddChild("Art").SetLocalScale(0.35f).Add<SpriteRenderer>().SetSprite(
                Sprite::Named("icons/stickleback"));
        }
        Node().AddChild("Sparks").SetPosition({0, 13}).Add<ParticleSystem>(ParticleSettings{.Loop = true, .Rate = 40},
                                                                           true);
    }

    void BuildUi() {
        using namespace kit;
        const Ui ui = Canvas::Overlay(Node().AddChild("Canvas")).Node();
        Element rows = Column();
        // The rows must be taller together than the 600 of the view, or nothing could scroll and
        // the popup would stay hidden.
        for (int row = 0; row < 30; ++row)
            rows.With(Heading(fmt::format("Row {}", row)));
        // The layout counts y upwards from the anchor, so the pointer's 400 becomes -400 here.
        ui.Add(Scroll(LineLayout::Column, _list, rows).Size(400, 600).At(Anchor::TopLeft, ListCentre * Vec2(1, -1)));
        ui.Add(PlainButton(_open, "Open").At(Anchor::TopLeft, ButtonCentre * Vec2(1, -1)));
        _popup = ui.Add(Stack().Hidden());
        Ui(*_popup).Dialog("Popup", Body("It popped"));
    }

    Ref<ScrollView> _list;
    Ref<Button> _open;
    Ref<SceneNode> _popup;
};

TEST(ProgramTest, TheSamplerRendersToAPictureWithNoDisplay) {
    const support::TempFolder temp;
    drive::Driver driver({.Application = Sampler::Make()});
    driver.Wait(4);
    // The finger moves up by 200, which takes the list away from its top before the button is
    // pressed.
    driver.Drag(Sampler::ListCentre + Vec2(0, 200), Sampler::ListCentre);
    driver.Wait(1);
    // Taken while the popup is still hidden, as the reference for the dimming below.
    const Bitmap before = driver.Capture();
    EXPECT_LE(driver.Stats().DrawCalls, 12);
    driver.Press("Open");
    driver.Wait(1);
    EXPECT_TRUE(driver.See().Shows("It popped"));

    driver.Shot(temp / "shot.png");
    // Reading the file back and decoding it tests the written picture, not just the one in memory.
    const std::string png = ReadWholeFile(temp / "shot.png");
    const Bitmap after = Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    EXPECT_EQ(after.Size, Vec2i(1080, 1920));
    EXPECT_LT(after.ColorAt(5, 5).B, before.ColorAt(5, 5).B / 2) << "The popup dims the sky";
    EXPECT_EQ(driver.Errors(), 0);
}

/// Plays the sampler in a window that fills an X server's screen, with a real mouse, and ends it by SIGTERM.
int PlayInARealWindow() {
    // The window is 270 by 480, a quarter of the layout's 1080 by 1920, so the list centre (300,
    // 400) is at (75, 100) for the mouse.
    constexpr int Shrink = 4;
    const support::TempFolder temp;
    const Display display;
    // Both variables must be set before the program opens its window, as SDL reads them when its
    // video starts.
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);

    // Atomic because the log sink sets it while the player's thread polls it. Once set it stays
    // set, whatever is logged later.
    std::atomic<bool> clicked = false;
    Log::SetSink([&](LogLevel, std::string_view line) { clicked = clicked || line == "Clicked"; });
    // Declared after the flag and the display it uses, so its destructor joins the thread before
    // they go.
    std::jthread player;
    Application application = Sampler::Make();
    application.AfterFirstScene = [&] {
        player = std::jthread([&] {
            const Vec2i list = Vec2i(Sampler::ListCentre) / Shrink;
            const Vec2i button = Vec2i(Sampler::ButtonCentre) / Shrink;
            // A busy machine draws few frames, and a gesture may then be missed.
            for (int attempt = 0; attempt < 20 && !clicked; ++attempt)
                Shell(fmt::format(
                          "DISPLAY={} xdotool mousemove {} {} mousedown 1 sleep 0.4 mousemove_relative -- 0 -20 "
                          "sleep 0.4 mousemove_relative -- 0 -40 sleep 0.4 mouseup 1 mousemove {} {} click 1 sleep 1",
                          display.Name(), list.x, list.y, button.x, button.y))
                    .ExitStatus();
            // Sent to this very process, after a click or after 20 vain attempts, so the program
            // ends either way and a missed gesture shows as a failed result.
            kill(getpid(), SIGTERM);
        });
    };

    Options options;
    // Holds the text that the argument array points into, so it has to outlive the call of Main.
    const std::string data = temp.Path();
    const char* arguments[] = {"stickleback", "--size", "270x480", "--data", data.c_str()};
    const Program program{"stickleback", "", options, [&] { PlayOnDesktop(options, application); }};
    const int status = program.Main(std::size(arguments), const_cast<char**>(arguments));
    // The preferences are opened only after Main has returned, and both a clean status and an open
    // popup are needed for 0.
    return status == 0 && Preferences(DataFolder(data)).GetInt("popup") == 1 ? 0 : 1;
}

// In a process of its own, because it takes over the display and the signals.
TEST(ProgramDeathTest, TheSamplerRunsInAWindowWithARealMouseAndSavesOnASignal) {
    // This style starts the test binary afresh for the child instead of only forking, so the child
    // does not inherit a process in which other tests have left threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // _Exit hands the result over as the status without running exit handlers or static
    // destructors.
    EXPECT_EXIT(std::_Exit(PlayInARealWindow()), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace host
