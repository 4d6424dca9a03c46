/*
 * Finds the ink lines for a flat-coloured image. TraceLines makes every pixel wholly opaque or
 * transparent, and FindRegions floods the result into regions and measures them. RoleOf and IsSpot
 * sort the regions by those measures, and GrowOver lets the outlined ones spread over the rest, so
 * that two shapes meet in one edge where a stroke or sliver lay between them. Edges of the grown
 * image, with the strokes and spots of the ungrown one, become masks that AddInk widens into
 * lines.
 */
#include "bake/art/LineArt.h"

#include "bake/art/Distance.h"

#include <cstdlib>

namespace bake {
namespace {

// Contrasts, as the largest difference in one channel.
constexpr int SameColor = 4; // lets a gradient be one region
// Contrasts from 5 to 8 part two regions but draw no line, 9 to 39 draw a faint one, and 40 or
// more a strong one.
constexpr int FaintEdge = 9;
constexpr int StrongEdge = 40;
constexpr float FaintLineWidth = 0.62f;
constexpr int DarkChannel = 112;

int Contrast(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

enum class Role {
    // Outlined.
    Area,
    // Inked whole, and its neighbours meet beneath it.
    Stroke,
    // A sliver between two shapes that were meant to touch.
    Noise,
};

struct Region {
    Pixel Color;
    float Area = 0;
    float Width = 0;
    float Perimeter = 0;
    // How much of the perimeter lies against something darker or transparent.
    float Highlighted = 0;
};

struct Regions {
    Grid<uint32_t> Labels;
    std::vector<Region> List;
};

int Luma(Pixel color) {
    return (color.r * 3 + color.g * 6 + color.b) / 10;
}

// A flood fill that compares each pixel with its neighbour and not with the seed, so a gradient of
// small steps stays one region even if its ends differ widely. Color is that of the seed alone.
Regions FindRegions(const Image& image) {
    constexpr uint32_t Unlabelled = UINT32_MAX;
    Regions regions{Grid<uint32_t>(image.Width, image.Height, Unlabelled), {}};
    Mask rim(image.Width, image.Height);
    std::vector<size_t> open;
    for (size_t seed = 0; seed < image.Size(); ++seed) {
        if (regions.Labels[seed] != Unlabelled)
            continue;
        const auto label = regions.Labels[seed] = static_cast<uint32_t>(regions.List.size());
        Region& region = regions.List.emplace_back(Region{image[seed]});
        for (open.push_back(seed); !open.empty(); ++region.Area) {
            const size_t from = open.back();
            open.pop_back();
            image.ForNeighbours(from, [&](size_t to) {
                if (Contrast(image[from], image[to]) > SameColor) {
                    rim[from] = 1;
                    ++region.Perimeter;
                    if (image[to].a == 0 || Luma(image[to]) < Luma(image[from]))
                        ++region.Highlighted;
                } else if (regions.Labels[to] == Unlabelled) {
                    regions.Labels[to] = label;
                    open.push_back(to);
                }
            });
        }
    }
    // Rim pixels are at distance 0, so a band 5 pixels wide has its middle at 2 and gets the width
    // 2 * 2 + 1 = 5.
    const Plane depth = DistanceTo(rim);
    for (size_t i = 0; i < image.Size(); ++i) {
        float& width = regions.List[regions.Labels[i]].Width;
        width = std::max(width, 2 * depth[i] + 1);
    }
    return regions;
}

// The order matters: a thin transparent gap must count as an area before the stroke test would ink
// it. With a Detail of 10, a region is noise below a width of 3.6 or an area of 60, and otherwise
// a stroke below a width of 14.5.
Role RoleOf(const Region& region, const Pen& pen) {
    if (region.Width < pen.Detail * 0.36f || region.Area < pen.Detail * pen.Detail * 0.6f)
        return Role::Noise;
    if (region.Color.a == 0)
        return Role::Area;
    const bool isRound = region.Area < region.Width * region.Width * 3;
    // A small bright patch with only darker or transparent neighbours keeps its outline instead of
    // being inked whole.
    const bool isGlint = isRound && Luma(region.Color) > 225 && region.Highlighted == region.Perimeter;
    if (region.Width < pen.Detail * 1.45f && !isGlint)
        return Role::Stroke;
    return Role::Area;
}

bool IsSpot(const Region& region, const Pen& pen) {
    const Pixel color = region.Color;
    const bool isDark = color.a != 0 && std::max({color.r, color.g, color.b}) < DarkChannel;
    return isDark && region.Width <= pen.Spot && region.Area < pen.Spot * pen.Spot;
}

// Grows the kept pixels over all the others.
Image GrowOver(Image image, Mask kept) {
    // Breadth first from the kept border, so fronts from both sides of a gap meet near its middle.
    // Duplicates in the queue do no harm, because kept pixels are passed over.
    std::vector<size_t> queue;
    for (size_t i = 0; i < image.Size(); ++i) {
        if (!kept[i])
            image.ForNeighbours(i, [&](size_t near) {
                if (kept[near])
                    queue.push_back(near);
            });
    }
    for (size_t next = 0; next < queue.size(); ++next) {
        const size_t from = queue[next];
        image.ForNeighbours(from, [&](size_t to) {
            if (kept[to])
                return;
            kept[to] = 1;
            image[to] = image[from];
            queue.push_back(to);
        });
    }
    return image;
}

// Calls mark(pixel, contrast) for the pixels on both sides of every edge.
void ForEdges(const Image& image, auto mark) {
    for (size_t i = 0; i < image.Size(); ++i) {
        image.ForNeighbours(i, [&](size_t near) {
            if (image[i] != image[near])
                mark(i, near, Contrast(image[i], image[near]));
        });
    }
}

void AddInk(Plane& ink, const Mask& where, float radius) {
    if (std::ranges::count(where.Cells, 1) == 0)
        return;
    const Plane added = Within(DistanceTo(where), radius);
    for (size_t i = 0; i < ink.Size(); ++i)
        ink[i] = std::max(ink[i], added[i]);
}

} // namespace

Plane TraceLines(const Image& flat, const Pen& pen) {
    const Image image = flat.Map([](Pixel p) { return p.a < 128 ? Pixel() : Pixel(p.r, p.g, p.b, 255); });
    const Regions regions = FindRegions(image);
    const auto where = [&](auto test) {
        return regions.Labels.Map([&](uint32_t label) -> uint8_t { return test(regions.List[label]); });
    };
    const Image areas = GrowOver(image, where([&](const Region& r) { return RoleOf(r, pen) == Role::Area; }));
    const Mask spots = where([&](const Region& r) { return RoleOf(r, pen) != Role::Noise && IsSpot(r, pen); });
    const Mask strokes = where([&](const Region& r) { return RoleOf(r, pen) == Role::Stroke; });

    Mask contour(image.Width, image.Height);
    Mask strong = contour;
    Mask faint = contour;
    ForEdges(areas, [&](size_t pixel, size_t near, int contrast) {
        if (areas[pixel].a != areas[near].a) {
            contour[pixel] = 1;
        } else if (contrast >= FaintEdge && !spots[pixel] && !spots[near]) {
            (contrast >= StrongEdge ? strong : faint)[pixel] = 1;
        }
    });

    Plane ink(image.Width, image.Height);
    // An edge is marked on both sides, so the marked centres lie half a pixel from it, and taking
    // 0.5 off the radius gives the full width: a Contour of 15 reaches 7 + 0.5 on either side.
    AddInk(ink, contour, pen.Contour / 2 - 0.5f);
    AddInk(ink, strong, pen.Detail / 2 - 0.5f);
    AddInk(ink, faint, pen.Detail * FaintLineWidth / 2 - 0.5f);
    AddInk(ink, strokes, 0.5f);
    AddInk(ink, spots, 1);
    return ink;
}

} // namespace bake
