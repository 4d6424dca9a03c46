#pragma once

#include <optional>

#include "engine/content/ContentLibrary.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace support {

/// A fixture with the baked content.
class ContentTest : public EngineTest {
protected:
    ContentTest() { engine::Provide<engine::ContentLibrary>(Library); }

    engine::ContentLibrary Library;
};

/// A fixture that can also look at its pixels, through an OpenGL ES context that needs no display.
class RenderTest : public ContentTest {
protected:
    RenderTest();
    ~RenderTest() override;

    /// Renders at one pixel to a logical pixel, for PixelAt.
    void Render(const engine::DrawList& list);
    void RenderScene() { Render(Loop.Draw()); }
    /// At a screen point, from the bottom left.
    engine::Color PixelAt(int x, int y) const { return Shot.ColorAt(x, Shot.Size.y - 1 - y); }

    std::optional<engine::Renderer> Gpu;
    engine::Bitmap Shot;

private:
    void* _display;
    void* _context;
};

MATCHER_P(LooksLike, expected, "") {
    const engine::Color error = arg - expected;
    *result_listener << "is " << arg.R << ", " << arg.G << ", " << arg.B;
    return std::max({std::abs(error.R), std::abs(error.G), std::abs(error.B)}) < 0.03f;
}

} // namespace support
