/*
 * Makes an OpenGL ES context current without any surface, then creates the renderer in it, so that
 * tests can capture draw lists as bitmaps.
 */
#include "support/RenderTest.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace support {

RenderTest::RenderTest() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr EGLint Version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglInitialize(_display, nullptr, nullptr);
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Version);
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context))
        throw std::runtime_error("There is no OpenGL ES 3 context to test with");
    Gpu.emplace();
}

RenderTest::~RenderTest() {
    // The renderer goes first, while the context that owns its GPU objects is still current.
    Gpu.reset();
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

void RenderTest::Render(const engine::DrawList& list) {
    Shot = Gpu->Capture(list, list.ScreenSize());
    // Each render also checks that the renderer made as many draw calls as the list counts.
    EXPECT_EQ(Gpu->DrawCalls(), list.DrawCalls());
}

} // namespace support
