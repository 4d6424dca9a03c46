/*
 * Opens an SDL window with its OpenGL context, fits the logical screen into it and turns window
 * positions into screen points. Open does all that can fail, and Close undoes as much of it as was
 * done. Window units and drawable pixels differ on a high-density display: Size gives the former,
 * while Viewport and ToScreenPoint work in the latter.
 */
#include "host/Window.h"

#include <SDL.h>

#include "engine/base/Screen.h"

namespace host {

using namespace engine;

namespace {

constexpr int UsualRefreshRate = 60;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// The initial rectangle stands in when SDL cannot tell the bounds. With 1080 usable pixels the
// window is 972 high, and its width follows from the logical screen's shape.
Vec2i SizeForDesktop() {
    constexpr float ShareOfHeight = 0.9f;
    SDL_Rect desktop = {0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    return glm::round(Vec2(Screen::Width / Screen::MinHeight, 1) * (desktop.h * ShareOfHeight));
}

} // namespace

Window::Window(Kind kind, Vec2i size) {
    try {
        Open(kind, size);
    } catch (...) {
        // The destructor does not run for a constructor that throws.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(Kind kind, Vec2i size) {
    // Leaves SIGINT and SIGTERM to the handlers that Program sets.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Without this a finger would arrive twice, as a touch and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
    if (kind == Kind::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("Cannot open the display");

    // The attributes must be set before the window is created, because they choose its pixel
    // format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    if (size == Vec2i())
        size = SizeForDesktop();
    _window = SDL_CreateWindow("Stickleback", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window)
        Fail("Cannot open a window");
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
        Fail("Cannot use OpenGL ES 3.0");
    SDL_GL_SetSwapInterval(1);
}

// Also runs after an Open that failed half-way, hence the checks. The context goes before its
// window. SDL_Quit ends every SDL subsystem, not just the video.
void Window::Close() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_Quit();
}

Vec2i Window::Size() const {
    Vec2i size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // At least 1 each way, so that the size can be divided by.
    return glm::max(size, 1);
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

// The smaller ratio decides, so the whole screen fits. A logical screen of 1000x2000 in 1000x1000
// pixels has ratios 1 and 0.5, which gives 500x1000 at (250, 0).
Viewport Window::Viewport() const {
    const Vec2 fit = Vec2(PixelSize()) / Screen::Size();
    const Vec2i size = glm::max(Vec2i(glm::round(Screen::Size() * std::min(fit.x, fit.y))), 1);
    return {(PixelSize() - size) / 2, size};
}

// The fraction counts down from the top but the viewport counts up from the bottom, so y is
// flipped. A point in the margin lands outside the screen: in the example of Viewport, the
// window's left edge is x = -500.
Vec2 Window::ToScreenPoint(Vec2 fraction) const {
    const auto [origin, size] = Viewport();
    const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize());
    return (pixel - Vec2(origin)) / Vec2(size) * Screen::Size();
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode = {};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
    // SDL reports a rate of 0 when it does not know it.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void Window::MakeCurrent() {
    // SDL skips the call when it believes that its context is still current.
    SDL_GL_MakeCurrent(_window, nullptr);
    SDL_GL_MakeCurrent(_window, _context);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

} // namespace host
