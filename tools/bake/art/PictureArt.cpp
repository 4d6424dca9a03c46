/*
 * Renders a scene in colour, or as pencil lines over a pale wash or white paper. RenderPicture
 * builds the page from the bottom up: white, then the drawing, then the wash, and the lines last
 * so that the wash does not fade them.
 */
#include "bake/art/PictureArt.h"

#include "bake/art/LineArt.h"
#include "bake/art/Svg.h"

namespace bake {
namespace {

constexpr float LineWidth = 0.26f;
// Lines are traced finer than they are shown, and never with a pen of less than about three pixels.
constexpr float Oversampling = 1.25f;
constexpr float LeastPixelsPerUnit = 10;
constexpr float WashStrength = 0.4f;
constexpr Pixel Paper{250, 248, 250, 255};
constexpr Pixel Pencil{124, 114, 156, 190};

Plane TracePicture(const std::string& elements, const Box& view, glm::ivec2 size) {
    // A view 20 units wide at 400 pixels is traced at 1.25 * 400 / 20 = 25 pixels per unit, with a
    // pen of 6.5.
    const float density = std::max(LeastPixelsPerUnit, Oversampling * static_cast<float>(size.x) / view.Size().x);
    const Image flat = RenderSvg(elements, view, glm::ivec2(view.Size() * density), Rendering::Flat);
    // A Spot of 0 fills no dark patches, since a region's width is at least 1.
    return Shrink(TraceLines(flat, {LineWidth * density, LineWidth * density, 0}), size.x, size.y);
}

} // namespace

Image RenderPicture(const std::string& elements, const Box& view, glm::ivec2 size, PictureForm form) {
    Image page(size.x, size.y, White);
    if (form != PictureForm::Uncolored)
        page = Over(RenderSvg(elements, view, size), std::move(page));
    if (form == PictureForm::Color)
        return page;
    if (form == PictureForm::Outline)
        page = page.Map([](Pixel color) { return Mix(Paper, color, WashStrength); });
    return Over(Paint(TracePicture(elements, view, size), Pencil), std::move(page));
}

} // namespace bake
