/*
 * Cuts drawings out as stickers or icons, on white paper with a smooth border. The drawing is
 * first rendered flat at a large size. Its silhouette gives the paper through DieCut, and for
 * stickers also the distance field, while the paper gives the collider and the flat image gives
 * the ink. Paper and ink are then shrunk to the size of each form that uses them, and all forms of
 * a sticker share one view, so they line up.
 */
#include "bake/art/StickerArt.h"

#include "bake/art/Distance.h"
#include "bake/art/Figure.h"
#include "bake/art/LineArt.h"
#include "bake/art/Svg.h"

#include <cmath>

namespace bake {
namespace {

constexpr int WorkPixels = 768;
constexpr int ColorPixels = 336;
constexpr int LinePixels = 288;
constexpr int FieldPixels = 144;
constexpr size_t ColliderCorners = 8;

// Lengths, as parts of the drawing's longer side.
constexpr float BorderWidth = 0.052f;
constexpr float BladeRadius = 0.075f; // the cut cannot turn into a tighter notch
constexpr float ContourWidth = 0.024f;
constexpr float DetailWidth = 0.0175f;
constexpr float SpotWidth = 0.135f;

constexpr Pixel Ink{30, 26, 44, 255};

Mask Padded(const Mask& mask, int margin) {
    Mask padded(mask.Width + 2 * margin, mask.Height + 2 * margin);
    for (int y = 0; y < mask.Height; ++y)
        std::copy_n(&mask(0, y), mask.Width, &padded(margin, y + margin));
    return padded;
}

Plane Unpadded(const Plane& plane, int margin) {
    Plane inner(plane.Width - 2 * margin, plane.Height - 2 * margin);
    for (int y = 0; y < inner.Height; ++y)
        std::copy_n(&plane(margin, y + margin), inner.Width, &inner(0, y));
    return inner;
}

// What can be reached from the top left corner without coming nearer to the drawing than the clearance.
Mask Reachable(const Plane& distance, float clearance) {
    Mask reached(distance.Width, distance.Height);
    std::vector<size_t> open{0};
    while (!open.empty()) {
        const size_t from = open.back();
        open.pop_back();
        reached.ForNeighbours(from, [&](size_t to) {
            if (reached[to] || distance[to] <= clearance)
                return;
            reached[to] = 1;
            open.push_back(to);
        });
    }
    return reached;
}

// The paper that is left when a round blade has cut away all it can reach from outside: smooth, and without holes.
Plane DieCut(const Mask& silhouette, float drawingPixels) {
    const float blade = BladeRadius * drawingPixels;
    // The blade's centre keeps this far off and cuts up to its radius, which leaves the border. At
    // 640 drawing pixels that is 33.28 + 48 = 81.28, and the margin of 81 gives the centre room to
    // pass outside the image.
    const float clearance = BorderWidth * drawingPixels + blade;
    const int margin = static_cast<int>(clearance);
    const Mask bladePath = Reachable(DistanceTo(Padded(silhouette, margin)), clearance);
    return Unpadded(Within(DistanceTo(bladePath), blade), margin).Map([](float cut) { return 1 - cut; });
}

Image Field(const Mask& silhouette, glm::ivec2 size) {
    return Shrink(SignedDistance(silhouette), size.x, size.y).Map([](float distance) {
        // The drawing's edge is 128, and 64 work pixels to either side reach the ends of the
        // range; 32 on the positive side give 191. Clamping comes before the cast to a byte, which
        // could not hold larger values.
        const float grey = std::clamp(128 + 127.5f * distance / (FieldSpread * WorkPixels), 0.0f, 255.0f);
        return Pixel(grey, grey, grey, 255);
    });
}

Polygon Collider(const Plane& paper) {
    Polygon outline = RowEnds(paper.Map([](float amount) -> uint8_t { return amount > 0.5f; }));
    const Point centre = Point(paper.Width, paper.Height) / 2.0f;
    // Rows count downwards, so y is flipped about the centre.
    for (Point& point : outline)
        point = (point - centre) * Point(1, -1);
    Polygon collider = Enclose(outline, ColliderCorners);
    for (Point& corner : collider)
        corner /= float{WorkPixels};
    return collider;
}

Image Painted(const Plane& coverage, glm::ivec2 size, Pixel color) {
    return Paint(Shrink(coverage, size.x, size.y), color);
}

} // namespace

StickerArt CutSticker(const std::string& elements, const Box& bounds, int pixels) {
    // The margins take a sixth of the longer side, so 100 by 50 units become a view of 120 by 70,
    // which is 48 by 28 steps of 2.5 units.
    const float longerSide = bounds.LongerSide() / (1 - 2 * FieldSpread);
    const Point needed = bounds.Size() / longerSide + 2 * FieldSpread;
    // The 0.01 keeps a rounding error from adding a whole step.
    const glm::ivec2 steps(glm::ceil(needed * float{StickerPixelStep} - 0.01f));
    // The division rounds down: 100 pixels become 96, and fewer than 48 leave no image.
    const auto sized = [&](int longer) { return steps * (longer / StickerPixelStep); };
    const Box view = Box::Around(bounds.Centre(), Point(steps) * (longerSide / StickerPixelStep));

    const float drawingPixels = WorkPixels * (1 - 2 * FieldSpread);
    // The flat rendering hides soft shadows, so they widen neither the silhouette nor the paper.
    const Image flat = RenderSvg(elements, view, sized(WorkPixels), Rendering::Flat);
    const Mask silhouette = Silhouette(flat);
    const Plane paper = DieCut(silhouette, drawingPixels);
    const Plane ink =
        TraceLines(flat, {ContourWidth * drawingPixels, DetailWidth * drawingPixels, SpotWidth * drawingPixels});
    return {
        .Color = Over(RenderSvg(elements, view, sized(ColorPixels)), Painted(paper, sized(ColorPixels), White)),
        .Line = Over(Painted(ink, sized(LinePixels), Ink), Painted(paper, sized(LinePixels), White)),
        .Bare = Bleed(RenderSvg(elements, view, sized(pixels))),
        .Field = Field(silhouette, sized(FieldPixels)),
        .Collider = Collider(paper),
    };
}

Image CutIcon(const std::string& elements, const Box& bounds, int pixels) {
    constexpr float Scale = 1 + 2 * BorderWidth + 0.02f;
    // At least two work pixels go to each icon pixel along a side, so that shrinking smooths the
    // paper's edge.
    const int workPixels = std::max(WorkPixels, pixels * 2);
    const Box view = Box::Around(bounds.Centre(), Point(bounds.LongerSide() * Scale));
    const Mask silhouette = Silhouette(RenderSvg(elements, view, glm::ivec2(workPixels), Rendering::Flat));
    const Plane paper = DieCut(silhouette, static_cast<float>(workPixels) / Scale);
    return Over(RenderSvg(elements, view, glm::ivec2(pixels)), Painted(paper, glm::ivec2(pixels), White));
}

} // namespace bake
