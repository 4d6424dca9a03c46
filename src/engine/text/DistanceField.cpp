/*
 * Turns coverage into distances by way of the nearest edge point. FindEdge places points where the
 * coverage crosses one half and gives them to the pixels around; two calls of Sweep, down and then
 * up, spread them over the rest. DistanceField then measures each pixel's distance to its point
 * and takes the sign from the coverage at its centre.
 */
#include "engine/text/DistanceField.h"

namespace engine {

namespace {

// Any real point is nearer than this, and its square still fits a float. In an image without an
// edge it remains, and the result clamps to 0 or 255.
constexpr float Far = 1e9f;

/// A point on the edge, found to a fraction of a pixel.
struct Seed {
    float X = Far;
    float Y = Far;

    float DistanceSquared(float x, float y) const { return (X - x) * (X - x) + (Y - y) * (Y - y); }
};

/// Gives each pixel of the result the nearest of the edge points that lie inside it or next to it.
std::vector<Seed> FindEdge(const Bitmap& coverage, int step, Vec2i size) {
    std::vector<Seed> seeds(std::size_t(size.x) * size.y);
    const auto offer = [&](float x, float y) {
        // Pixel centres lie at halves, hence the shifts: with a step of 3, source pixel 4 is the
        // middle of result pixel 1, as 4.5 / 3 - 0.5 = 1.
        const Seed seed{(x + 0.5f) / step - 0.5f, (y + 0.5f) / step - 0.5f};
        for (int row = std::max(int(seed.Y) - 1, 0); row <= std::min(int(seed.Y) + 2, size.y - 1); ++row) {
            for (int column = std::max(int(seed.X) - 1, 0); column <= std::min(int(seed.X) + 2, size.x - 1); ++column) {
                Seed& nearest = seeds[row * size.x + column];
                if (seed.DistanceSquared(column, row) < nearest.DistanceSquared(column, row))
                    nearest = seed;
            }
        }
    };

    // No byte equals this, so a product below zero means two different values, and the division
    // that follows is never by zero. Values of 200 and 0 cross at 72.5 / 200, or 0.36 of a pixel
    // along.
    constexpr float Half = 127.5f;
    for (int y = 0; y + 1 < coverage.Size.y; ++y) {
        const std::uint8_t* row = coverage.At(0, y);
        const std::uint8_t* below = coverage.At(0, y + 1);
        for (int x = 0; x + 1 < coverage.Size.x; ++x) {
            const float here = row[x] - Half;
            if (here * (row[x + 1] - Half) < 0)
                offer(x + here / (row[x] - row[x + 1]), y);
            if (here * (below[x] - Half) < 0)
                offer(x, y + here / (row[x] - below[x]));
        }
    }
    return seeds;
}

/// Hands the seeds on from neighbour to neighbour: down the image when `direction` is 1, and up it when it is -1.
void Sweep(std::vector<Seed>& seeds, Vec2i size, int direction) {
    const int width = size.x;
    const int height = size.y;
    Seed* const grid = seeds.data();
    const auto take = [&](int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromX >= width || fromY < 0 || fromY >= height)
            return;
        Seed& mine = grid[y * width + x];
        const Seed& theirs = grid[fromY * width + fromX];
        if (theirs.DistanceSquared(x, y) < mine.DistanceSquared(x, y))
            mine = theirs;
    };
    // The row at y - direction is already finished, so points travel the whole height in one call.
    for (int y = direction > 0 ? 0 : height - 1; y >= 0 && y < height; y += direction) {
        for (int x = 0; x < width; ++x) {
            for (int side = -1; side <= 1; ++side)
                take(x, y, x + side, y - direction);
            take(x, y, x - 1, y);
        }
        // The pass to the right cannot carry a point leftwards within its own row; this one does.
        for (int x = width - 1; x >= 0; --x)
            take(x, y, x + 1, y);
    }
}

} // namespace

Bitmap DistanceField(const Bitmap& coverage, int step, float spread) {
    Bitmap field(coverage.Size / step, 1);
    std::vector<Seed> seeds = FindEdge(coverage, step, field.Size);
    Sweep(seeds, field.Size, 1);
    Sweep(seeds, field.Size, -1);

    for (int y = 0; y < field.Size.y; ++y) {
        for (int x = 0; x < field.Size.x; ++x) {
            const float distance = std::sqrt(seeds[y * field.Size.x + x].DistanceSquared(x, y));
            // With a spread of 16, a distance of 8 inside gives 0.75, stored as 191, and 8 outside
            // gives 0.25, stored as 64.
            const bool inside = *coverage.At(x * step + step / 2, y * step + step / 2) > 127;
            *field.At(x, y) = std::uint8_t(255 * Clamp01(0.5f + (inside ? distance : -distance) / (2 * spread)) + 0.5f);
        }
    }
    return field;
}

} // namespace engine
