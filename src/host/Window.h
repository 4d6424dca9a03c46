#pragma once

#include <memory>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace host {

/// A window with a current OpenGL ES 3.0 context. Only one may exist at a time.
class Window {
public:
    enum class Kind {
        OnScreen,
        Offscreen, ///< Needs no display; only for Renderer::Capture.
    };

    /// A size of zero is a phone's shape, as large as suits the desktop. Throws with one line when it cannot be had.
    explicit Window(Kind kind, engine::Vec2i size = {});
    Window(const Window&) = delete;
    ~Window();

    /// In the units of mouse events.
    engine::Vec2i Size() const;
    /// Where the logical screen goes: as large as fits, in the middle.
    engine::Viewport Viewport() const;
    /// From a fraction of the window, measured from its top left, to a screen point.
    engine::Vec2 ToScreenPoint(engine::Vec2 fraction) const;
    int RefreshRate() const;
    void Present();
    /// Takes the thread back from another context.
    void MakeCurrent();

private:
    void Open(Kind kind, engine::Vec2i size);
    void Close();
    engine::Vec2i PixelSize() const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace host
