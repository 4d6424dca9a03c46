/*
 * Runs the game in a desktop window. `Play` launches it and then loops: a frame, or a nap while
 * the game is in the background, followed by the waiting SDL events, which go to `InputFeed` or
 * change the game's state. A frame steps the game, renders its draw list, presents it if something
 * was drawn, and waits for the next beat. Once a quit is requested or signalled, the loop ends and
 * the game is told to quit.
 */
#include "host/Desktop.h"

#include <ctime>
#include <random>

#include <fmt/format.h>
#include <thread>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "host/DesktopDevice.h"
#include "host/GameHost.h"
#include "host/Program.h"
#include "host/Window.h"

namespace host {

using namespace engine;

namespace {

// The mouse acts as the touch with this id, and fingers are numbered from the one after it, so
// they cannot clash.
constexpr int MouseTouchId = 0;
/// How soon a sleeping game notices a signal.
constexpr int BackgroundPollMilliseconds = 250;
/// How often a verbose game reports what its frames cost.
constexpr double FrameReportSeconds = 5;

// Sums the time of all threads, so it can outrun the wall clock: two threads busy for one second
// add two.
double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// A relative `XDG_DATA_HOME` is passed over in favour of `HOME`; with neither usable this throws.
std::string UsualDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/stickleback";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/stickleback";
    throw std::runtime_error("There is no home folder to save in; name a folder with --data");
}

class Desktop {
public:
    explicit Desktop(const Options& options)
        : _game(std::in_place, options, _clock, _device), _window(Window::Kind::OnScreen, options.Size),
          _reporting(options.Verbose) {}
    /// The game may use the window to its last moment, though it is opened first so that its errors come first.
    ~Desktop() { _game.reset(); }

    void Play(std::optional<Application> other) {
        std::random_device entropy;
        // The first draw is widened before the shift, so its 32 bits become the upper half instead
        // of being lost.
        _game->Launch(_window.Size(), std::uint64_t{entropy()} << 32 | entropy(), std::move(other));
        // Read after the launch, so that loading time counts neither in the first frame's step nor
        // in the first report.
        _lastFrame = _nextFrame = _lastReport.Wall = _clock.Monotonic();
        _lastReport.Processor = ProcessSeconds();
        while (!_device.QuitRequested && !QuitSignalled()) {
            if (_game->IsInBackground())
                Sleep();
            else
                Frame();
            for (SDL_Event event; SDL_PollEvent(&event);)
                Handle(event);
        }
        if (!_game->Quit())
            throw std::runtime_error("The game could not be saved");
    }

private:
    void Sleep() {
        // Given no event to fill, SDL leaves the one that woke it in the queue, for the loop in
        // `Play` to handle.
        SDL_WaitEventTimeout(nullptr, BackgroundPollMilliseconds);
        // Keeps the nap out of the first step after waking.
        _lastFrame = _clock.Monotonic();
    }

    void Frame() {
        const double now = _clock.Monotonic();
        _game->Frame(now - std::exchange(_lastFrame, now));
        // A frame like the last is neither drawn nor shown again, though it is still paced; one that differs is drawn
        // again only where it does.
        bool drawn = false;
        Guarded([&] { drawn = _renderer.Render(_game->Loop().LastDrawList(), _window.Viewport()); });
        if (drawn)
            _window.Present();
        ++_frames;
        _drawnFrames += drawn;
        _redrawn += _renderer.RedrawnShare();
        KeepToFrameCap();
        if (_reporting)
            Report();
    }

    /// The frames of the last few seconds and the processor time of the whole process, the renderer's threads too.
    void Report() {
        const double now = _clock.Monotonic();
        if (now - _lastReport.Wall < FrameReportSeconds)
            return;
        const double processor = ProcessSeconds();
        // The summed shares are divided by all frames, not just the drawn ones: shares adding up
        // to 15 over 300 frames read 5.0 %. Naps since the last report count in its wall time.
        Log::Info(fmt::format("Frames: {} in {:.3f} s, with {:.3f} s of processor time; {} drawn, {:.1f} % of the "
                              "window in each on average",
                              _frames, now - _lastReport.Wall, processor - _lastReport.Processor, _drawnFrames,
                              100 * _redrawn / std::max(_frames, 1)));
        _lastReport = {now, processor};
        _frames = _drawnFrames = 0;
        _redrawn = 0;
    }

    // Frames are due on a fixed beat. One that is late does not wait, so this never fights the display's own beat.
    void KeepToFrameCap() {
        const double period = 1.0 / (Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : _window.RefreshRate());
        const double now = _clock.Monotonic();
        // Take a period of 20 ms and a frame due at 100. At 105 the next is due at 120, so it
        // sleeps 15. At 125 it is still 120: no sleep, and the beat holds. At 150 it becomes 140,
        // which drops the backlog, so a long stall is not followed by a burst of frames.
        _nextFrame = std::max(_nextFrame + period, now - period / 2);
        std::this_thread::sleep_for(std::chrono::duration<double>(_nextFrame - now));
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: _device.QuitRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEMOTION:
            // Kept even with no button down, because the wheel event below is reported at this
            // point.
            _mouse = MousePoint(event.motion.x, event.motion.y);
            if (event.motion.state & SDL_BUTTON_LMASK)
                InputFeed::TouchMove(MouseTouchId, _mouse);
            break;
        case SDL_MOUSEWHEEL: InputFeed::Wheel(_mouse, event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_KEYDOWN:
            // Held keys count once, except Backspace, which goes on erasing.
            if (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE)
                InputFeed::KeyDown(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        }
    }

    void HandleWindow(int change) {
        // The renderer draws only what differs from the last frame, so it must start afresh when
        // the window's own picture may be lost or has a new size.
        if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
            change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN)
            _renderer.Forget();
        switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _game->SetInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _game->SetInBackground(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _game->SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: _game->SetFocused(false); break;
        }
    }

    void HandleButton(const SDL_MouseButtonEvent& button) {
        if (button.button != SDL_BUTTON_LEFT)
            return;
        if (button.state == SDL_PRESSED)
            InputFeed::TouchDown(MouseTouchId, MousePoint(button.x, button.y));
        else
            InputFeed::TouchUp(MouseTouchId);
    }

    void HandleFinger(const SDL_TouchFingerEvent& finger) {
        // The mask keeps 24 bits of SDL's 64-bit id so that the sum fits an `int`: finger 0
        // becomes 1, and the largest result is 16777216.
        const int id = MouseTouchId + 1 + static_cast<int>(finger.fingerId & 0xffffff);
        const Vec2 point = _window.ToScreenPoint({finger.x, finger.y});
        if (finger.type == SDL_FINGERDOWN)
            InputFeed::TouchDown(id, point);
        else if (finger.type == SDL_FINGERMOTION)
            InputFeed::TouchMove(id, point);
        else
            InputFeed::TouchUp(id);
    }

    // Aims at the middle of the pixel and scales to a share of the window, the form in which SDL
    // gives finger positions. In a window 800 wide, x = 0 gives 0.5 / 800 and x = 799 gives 799.5
    // / 800.
    Vec2 MousePoint(int x, int y) const { return _window.ToScreenPoint((Vec2(x, y) + 0.5f) / Vec2(_window.Size())); }

    SystemClock _clock;
    DesktopDevice _device;
    // Declared after the clock and the device, which it is built with. It is optional so that the
    // destructor can end it before the window, which as a later member would otherwise go first.
    std::optional<GameHost> _game;
    Window _window;
    Renderer _renderer;
    Vec2 _mouse;
    double _lastFrame = 0;
    // When the next frame is due, on the same clock as `_lastFrame`.
    double _nextFrame = 0;
    bool _reporting;
    struct {
        double Wall = 0;
        double Processor = 0;
    } _lastReport;
    int _frames = 0;
    int _drawnFrames = 0;
    /// The shares of the window that the frames drew, added up.
    double _redrawn = 0;
};

} // namespace

// The options are a copy, so the folder can be filled in here; a folder that was named is used as
// it is, without a look at the environment.
void PlayOnDesktop(Options options, std::optional<Application> other) {
    if (options.DataFolder.empty())
        options.DataFolder = UsualDataFolder();
    Desktop(options).Play(std::move(other));
}

} // namespace host
