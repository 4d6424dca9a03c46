/*
 * Draws SVG with librsvg and cairo, and writes images as PNG. The libraries work on premultiplied
 * words, so RenderSvg converts each pixel to straight alpha on the way out and EncodePng converts
 * back on the way in. Library objects are held by owning pointers that call the matching release
 * function, also when Throw leaves early.
 */
#include "bake/art/Svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
// Premultiplied ARGB words, as the renderer keeps them.
using Canvas = Grid<uint32_t>;

// The surface borrows the canvas's memory, so the canvas must outlive it and keep its size.
Surface SurfaceOver(Canvas& canvas) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.Cells.data()),
                                                       CAIRO_FORMAT_ARGB32, canvas.Width, canvas.Height,
                                                       canvas.Width * 4));
}

Pixel ToStraight(uint32_t word) {
    const uint32_t alpha = word >> 24;
    if (alpha == 0)
        return Pixel();
    // Half the alpha is added to round to the nearest: a channel of 64 at alpha 128 gives (16320 +
    // 64) / 128 = 128.
    const auto channel = [&](int shift) { return (((word >> shift) & 255) * 255 + alpha / 2) / alpha; };
    return {channel(16), channel(8), channel(0), alpha};
}

uint32_t ToPremultiplied(Pixel pixel) {
    const auto channel = [&](uint32_t value) { return (value * pixel.a + 127) / 255; };
    return uint32_t{pixel.a} << 24 | channel(pixel.r) << 16 | channel(pixel.g) << 8 | channel(pixel.b);
}

// Takes over the error and frees it while the exception leaves, so the message is copied first. A
// message of nothing but newlines becomes empty, because npos + 1 is 0.
[[noreturn]] void Throw(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    std::string message = error->message;
    throw std::runtime_error(message.erase(message.find_last_not_of('\n') + 1));
}

} // namespace

Image RenderSvg(const std::string& elements, const Box& view, glm::ivec2 size, Rendering rendering) {
    // The stream reads this string in place, so it must live until the handle is loaded.
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
        R"(preserveAspectRatio="none">{}{}</svg>)",
        size.x, size.y, view.Min.x, view.Min.y, view.Size().x, view.Size().y,
        rendering == Rendering::Flat ? "<style>*{shape-rendering:crispEdges} .soft{display:none}</style>" : "",
        elements);
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(document.data(), std::ssize(document), nullptr));
    GError* error = nullptr;
    // The flag lifts the XML parser's size limits, which a large image embedded as base64 can
    // exceed.
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    if (!handle)
        Throw(error);

    Canvas canvas(size.x, size.y);
    const Surface surface = SurfaceOver(canvas);
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error))
        Throw(error);
    // Pending drawing must reach the canvas before its words are read directly.
    cairo_surface_flush(surface.get());
    return canvas.Map(ToStraight);
}

std::string EncodePng(const Image& image) {
    Canvas canvas = image.Map(ToPremultiplied);
    std::string bytes;
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(SurfaceOver(canvas).get(), append, &bytes);
    return bytes;
}

std::string ImageElement(const Image& image, const Box& box) {
    const std::string png = EncodePng(image);
    const Owned<gchar, g_free> text(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    return fmt::format(R"(<image x="{}" y="{}" width="{}" height="{}" href="data:image/png;base64,{}"/>)", box.Min.x,
                       box.Min.y, box.Size().x, box.Size().y, text.get());
}

// The librsvg version is fixed by the header at build time, while cairo's is asked of the library
// at run time.
std::string SvgRendererVersion() {
    return fmt::format("{} {}", LIBRSVG_VERSION, cairo_version());
}

} // namespace bake
