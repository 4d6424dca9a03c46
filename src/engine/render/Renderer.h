#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

class DrawList;

/// Where in the window the logical screen goes: device pixels from the bottom left.
struct Viewport {
    Vec2i Origin;
    Vec2i Size;
};

/// How a frame's pixels are shaded. Only the first is the game's picture: the others are for measuring what it costs.
enum class Shading {
    Looks,
    /// Every sprite as a plain quad of its image times its colour, blended, with no looks and no masks: what the same
    /// frame would cost if its pixels did nothing but cover one another.
    Floor,
    /// The floor's quads, each adding one to a count at every pixel it covers.
    Writes,
};

/// Turns draw lists into pixels: the only code that speaks OpenGL ES 3.0. It needs no depth, stencil or multisampling.
/// The host's context must be current from its construction to its destruction. It may outlive any number of engines.
class Renderer {
public:
    /// Throws std::runtime_error when the context cannot do what it needs.
    Renderer();
    ~Renderer();

    /// Draws into the window, which is black outside the viewport. Waits for any image that is not decoded yet. The
    /// frame is drawn into a canvas that is kept from frame to frame and then copied into the window, and only where it
    /// differs from the frame on show is it drawn again. When the window already shows this very frame it draws
    /// nothing and gives false, and the host need not present it.
    bool Render(const DrawList& list, Viewport viewport);
    /// The window no longer shows what was drawn last, as when it has been uncovered or resized.
    void Forget();
    /// Draws off the screen at any size, and gives the opaque result: `Capture(list, size).WritePng(file)`.
    Bitmap Capture(const DrawList& list, Vec2i size);

    /// Draws off the screen as `shading` says and waits until the device is done. Under Shading::Writes it gives how
    /// many times a pixel is written on average, and otherwise 0.
    double Measure(const DrawList& list, Vec2i size, Shading shading);

    /// What the window shows, at the viewport's size, as Capture gives it; empty before the first frame.
    Bitmap Showing() const;
    /// How much of the viewport the last call of Render drew again, from 0 to 1.
    double RedrawnShare() const;

    /// How many draw calls the last frame took, and how many images have been decoded so far.
    int DrawCalls() const;
    int DecodeCount() const;

    /// What it keeps with the driver: compiled programs, and the targets that frames are drawn into.
    struct Holdings {
        int Programs = 0;
        int Targets = 0;

        bool operator==(const Holdings&) const = default;
    };
    Holdings Holds() const;

private:
    class Backend;

    std::unique_ptr<Backend> _backend;
};

} // namespace engine
