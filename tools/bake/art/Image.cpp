/*
 * Basic operations on images and coverage planes: blending, thresholding, shrinking, painting,
 * stacking and bleeding. Colours are not premultiplied by alpha, so a transparent pixel still has
 * a colour, and several functions here take care to choose it.
 */
#include "bake/art/Image.h"

namespace bake {
namespace {

constexpr int BleedPixels = 8;

// Shrinks the rows and writes them out as columns, so that two calls shrink both ways.
Plane ShrinkRowsTransposed(const Plane& plane, int width) {
    Plane result(plane.Height, width);
    // Each result cell averages `step` source cells, weighted by overlap. Going from 3 to 2, step
    // is 1.5, and the first cell is (all of cell 0 + half of cell 1) / 1.5.
    const float step = static_cast<float>(plane.Width) / static_cast<float>(width);
    for (int y = 0; y < plane.Height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float from = static_cast<float>(x) * step;
            const float to = from + step;
            float sum = 0;
            for (int i = static_cast<int>(from); i < plane.Width && static_cast<float>(i) < to; ++i) {
                const auto left = static_cast<float>(i);
                sum += plane(i, y) * (std::min(to, left + 1) - std::max(from, left));
            }
            result(y, x) = sum / step;
        }
    }
    return result;
}

} // namespace

Pixel Mix(Pixel from, Pixel to, float amount) {
    const float share = std::clamp(amount, 0.0f, 1.0f);
    // Storing a channel as a byte cuts off the fraction, so the added half makes it round.
    const auto mix = [share](float first, float second) { return first + (second - first) * share + 0.5f; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Mask Silhouette(const Image& image) {
    return image.Map([](Pixel pixel) -> uint8_t { return pixel.a >= 128; });
}

Plane Shrink(const Plane& plane, int width, int height) {
    return ShrinkRowsTransposed(ShrinkRowsTransposed(plane, width), height);
}

Image Paint(const Plane& coverage, Pixel color) {
    // Fading to the same colour with no alpha, rather than to transparent black, keeps soft edges
    // from darkening.
    const Pixel clear(color.r, color.g, color.b, 0);
    return coverage.Map([&](float amount) { return Mix(clear, color, amount); });
}

Image Over(const Image& top, Image bottom) {
    for (size_t i = 0; i < top.Size(); ++i) {
        // Besides saving work, this avoids 0 / 0 below where both pixels are clear.
        if (top[i].a == 0)
            continue;
        const float above = top[i].a / 255.0f;
        const float alpha = above + bottom[i].a / 255.0f * (1 - above);
        // The top's share of the visible colour: alpha 128 over alpha 128 gives a total of about
        // 0.75 and a share of about 0.67. Mix blends alpha as well, so the next line must
        // overwrite it, here with 192.
        bottom[i] = Mix(bottom[i], top[i], above / alpha);
        bottom[i].a = static_cast<uint8_t>(alpha * 255 + 0.5f);
    }
    return bottom;
}

// Spreads colour outwards from the visible pixels, one ring of side neighbours at a time, and
// leaves alpha at 0. The picture looks the same, but filtering that blends in clear neighbours no
// longer picks up a stray colour.
Image Bleed(Image image) {
    Mask colored = image.Map([](Pixel pixel) -> uint8_t { return pixel.a > 0; });
    std::vector<size_t> front;
    for (size_t i = 0; i < image.Size(); ++i) {
        if (colored[i])
            front.push_back(i);
    }
    for (int ring = 0; ring < BleedPixels; ++ring) {
        std::vector<size_t> next;
        for (const size_t from : front) {
            image.ForNeighbours(from, [&](size_t to) {
                if (colored[to])
                    return;
                // Marked at once, so a pixel reached from two sides is coloured and queued only
                // once.
                colored[to] = 1;
                image[to] = Pixel(image[from].r, image[from].g, image[from].b, 0);
                next.push_back(to);
            });
        }
        front = std::move(next);
    }
    return image;
}

} // namespace bake
