/*
 * Runs one game at a time inside this process, feeding it input and stepping it frame by frame on
 * a virtual clock. Gestures go through Feed to InputFeed and then RunFrames, which moves the
 * clock, runs the host's frame and counts its allocations. Relaunch, Quit and Kill replace or end
 * the hosted game, while the options, clock, device and error total live on between runs. Anything
 * that goes through Host() throws DriveError while no game is running.
 */
#include "drive/Driver.h"

#include <thread>

#include "drive/GameProbe.h"
#include "drive/TempFolder.h"
#include "drive/Usage.h"
#include "drive/WriteKeeper.h"
#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/json/JsonMapping.h"
#include "engine/scene/Stage.h"
#include "host/GameHost.h"
#include "host/Program.h"
#include "host/Window.h"

namespace drive {

using namespace engine;

namespace {

// Tap and Drag both use this id, so a finger held down meanwhile through Down needs another one.
constexpr int GestureTouchId = 0;

// Rounds to the nearest frame: 0.3 seconds give 18 frames, and less than half a frame gives none.
int FramesIn(double seconds) {
    return RoundToInt(seconds / Driver::FrameSeconds);
}

/// Opened by the first picture and shared by all later ones, since a GL context is slow to make.
Renderer& OffscreenRenderer() {
    struct Offscreen {
        host::Window Window{host::Window::Kind::Offscreen, {16, 16}};
        engine::Renderer Renderer;
    };
    // Released from its owner on purpose, so that no destructor touches the GL context during
    // static teardown at exit.
    static Offscreen* const offscreen = std::make_unique<Offscreen>().release();
    offscreen->Window.MakeCurrent();
    return offscreen->Renderer;
}

// A kill can cut the journal's last line short; such a line is no call.
std::optional<Json> ReadJournalLine(std::string_view line) {
    try {
        return Json::Parse(line);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

void Stats::Describe(JsonFields& fields) {
    fields("drawCalls", DrawCalls);
    fields("allocations", Allocations);
    fields("nodes", Nodes);
    fields("rssKb", RssKb);
}

// The inverted seed keeps this chance on a different sequence from the game's, which is seeded
// with Seed plus the launch number.
Driver::Driver(DriverOptions options) : _options(std::move(options)), _ownChance(~_options.Seed) {
    if (!_options.Clock.empty() && !_clock.SetWallClockAndZone(_options.Clock))
        throw DriveError("The clock must be a time with its zone, such as 2026-01-05T10:00:00+01:00");
    if (_options.Host.DataFolder.empty()) {
        _ownFolder = std::make_unique<TempFolder>();
        // Stored back into the options because both Relaunch and Calls read the folder from there.
        _options.Host.DataFolder = _ownFolder->Path();
    }
    if (!_options.KeptWrites.empty())
        _keeper = std::make_unique<WriteKeeper>(_options.KeptWrites);
    Relaunch();
}

// Defined here, where the types that the header only forward-declares are complete. Members go in
// reverse order, so the game is destroyed before the device, clock, keeper and folder that it was
// given.
Driver::~Driver() = default;

host::GameHost& Driver::Host() {
    return _game ? *_game : throw DriveError("The game is not running");
}

host::NativeSettings& Driver::Native() {
    return Host().Native().Settings();
}

void Driver::Relaunch() {
    // If the save fails, Quit throws and no new run starts; the old one is gone by then, so a
    // second Relaunch skips this step.
    if (_game)
        Quit();
    Disk& disk = _keeper ? *_keeper : Disk::Real();
    _game = std::make_unique<host::GameHost>(_options.Host, _clock, _device, disk);
    _game->Loop().SetDrawing(false);
    _game->Native().RunInLockstep();
    const Vec2i size = _options.Host.Size != Vec2i() ? _options.Host.Size : Vec2i(Screen::Width, Screen::MinHeight);
    // Each run gets its own repeatable seed: with Seed 1 the launches use 1, 2, 3.
    _game->Launch(size, _options.Seed + _launches++, _options.Application);
}

void Driver::Quit() {
    const bool saved = Host().Quit();
    // Comes before the throw, so the run ends even when saving failed.
    Kill();
    if (!saved)
        throw DriveError("The game could not be saved");
}

void Driver::Kill() {
    // Must precede the reset, since Errors() adds the running game's count only while _game is
    // set.
    _earlierErrors = Errors();
    _game.reset();
}

int Driver::Errors() const {
    return _earlierErrors + (_game ? UncaughtCount() : 0);
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (host::QuitSignalled())
            throw DriveError("Interrupted");
        // The network keeps real time, so the game must too while it waits for an answer.
        if (Http::IsBusy() && !Host().Loop().IsPaused())
            std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
        // Advanced first, so that the frame already sees its own time.
        _clock.Advance(FrameSeconds);
        const std::int64_t before = AllocationCount();
        Host().Frame(FrameSeconds);
        // Taken before AfterFrame, whose allocations are thereby left out.
        _lastFrameAllocations = AllocationCount() - before;
        ++_frames;
        if (_options.AfterFrame)
            _options.AfterFrame();
    }
}

void Driver::Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no frames, and zero seconds still test it once.
    for (int left = FramesIn(seconds); !done(); --left) {
        if (left <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void Driver::Ready() {
    if (!WaitUntil([this] { return !Host().IsInBackground() && !Host().Native().HasAd() && GameProbe::IsReady(); }))
        throw DriveError("The game scene does not take input");
}

void Driver::Tap(Vec2 point) {
    Down(GestureTouchId, point);
    Up(GestureTouchId);
}

void Driver::Press(std::string_view name) {
    const View view = See();
    const SeenButton* button = view.Button(name);
    if (!button)
        throw DriveError(fmt::format("No button named {} is visible", name));
    Tap(button->Centre);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Down(GestureTouchId, from);
    // At least one step, which avoids dividing by zero and makes the last move land exactly on the
    // end point. The default 0.3 seconds make 18 moves, the ninth halfway, and 20 frames with the
    // touch down and up.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame)
        Move(GestureTouchId, Lerp(from, to, static_cast<float>(frame) / frames));
    Up(GestureTouchId);
}

void Driver::Down(int id, Vec2 point) {
    Feed([&] { InputFeed::TouchDown(id, FlipY(point)); });
}

void Driver::Move(int id, Vec2 point) {
    Feed([&] { InputFeed::TouchMove(id, FlipY(point)); });
}

void Driver::Up(int id) {
    Feed([&] { InputFeed::TouchUp(id); });
}

void Driver::Wheel(Vec2 point, float steps) {
    Feed([&] { InputFeed::Wheel(FlipY(point), steps); });
}

void Driver::Key(std::string name) {
    Feed([&] { InputFeed::KeyDown(std::move(name)); });
}

void Driver::Type(std::string text) {
    Feed([&] { InputFeed::Type(std::move(text)); });
}

// Nobody can touch a game that is in the background.
void Driver::Feed(const std::function<void()>& input) {
    if (!Host().IsInBackground())
        input();
    // Runs even when the input was dropped, so a gesture takes the same number of frames either
    // way.
    RunFrames();
}

void Driver::Pause() {
    Host().SetFocused(false);
    Host().SetInBackground(true);
}

void Driver::Resume() {
    Host().SetInBackground(false);
    Host().SetFocused(true);
}

void Driver::Away(double seconds) {
    Pause();
    // One jump with no frames in between, so GameSeconds() grows only by the single frame run
    // after the return.
    _clock.Advance(seconds);
    Resume();
    RunFrames();
}

void Driver::ShiftClock(double seconds) {
    _clock.ShiftWallClock(seconds);
}

View Driver::See() {
    const bool covered = Host().Native().IsCoveringGame();
    View view = View::Now();
    if (covered) {
        // A native cover is no window of the game's own, so it is added by hand, and the board
        // items beneath it are withdrawn.
        view.Windows.push_back("AdCard");
        view.Items.clear();
    }
    return view;
}

Bitmap Driver::Capture() {
    // Draws on demand, as the loop's own drawing is switched off at launch.
    return OffscreenRenderer().Capture(Host().Loop().Draw(), Screen::Size());
}

Json Driver::Save() {
    Json document = GameProbe::SaveDocument();
    return document.IsNull() ? throw DriveError("The save is not loaded") : std::move(document);
}

// Frames here build no draw list. The first one built catches up with all that changed since the last; the second
// costs what one in a run of drawn frames would.
Stats Driver::Stats() {
    Host().Loop().Draw();
    const std::int64_t before = AllocationCount();
    const DrawList& list = Host().Loop().Draw();
    // Adds the last frame's update to the second draw: 120 and 30 allocations would report 150.
    const std::int64_t allocations = _lastFrameAllocations + AllocationCount() - before;
    return {list.DrawCalls(), allocations, Stage::Get().NodeCount(), ResidentKilobytes()};
}

std::vector<Json> Driver::Calls(std::string_view name) const {
    std::vector<Json> calls;
    // The older file is read first to keep the calls in order; one that does not exist simply
    // yields no lines.
    for (const std::string_view file : {host::Journal::OlderFileName, host::Journal::FileName}) {
        std::ifstream journal(std::filesystem::path(_options.Host.DataFolder) / file);
        // The text search cheaply skips lines before parsing. The exact comparison is still
        // needed, since the name may also occur inside another call's arguments.
        for (std::string line; std::getline(journal, line);)
            if (line.find(name) != line.npos)
                if (const std::optional<Json> entry = ReadJournalLine(line); entry && (*entry)["call"] == Json(name))
                    calls.push_back((*entry)["args"]);
    }
    return calls;
}

std::vector<Json> Driver::Events(std::string_view name) const {
    std::vector<Json> events = Calls("trackEvent");
    // The first argument of a tracked event is its name, so each entry must have at least one.
    std::erase_if(events, [name](const Json& slots) { return slots.AsArray().front() != Json(name); });
    return events;
}

} // namespace drive
