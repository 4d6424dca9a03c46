/*
 * Measures a drawing by rendering it. A first render of the whole view finds the bounds; two flat
 * renders of the square round them then give the body grid with the hull, and the line grid. Since
 * both grids are relative to that square, Likeness can compare drawings of any size or position
 * cell by cell.
 */
#include "bake/art/Figure.h"

#include "bake/art/LineArt.h"
#include "bake/art/Svg.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace bake {
namespace {

constexpr int MeasuringPixels = 384;
constexpr int TracingPixels = 192;
constexpr float TracingMargin = 0.02f; // room for the contour
constexpr Pen TracingPen{4, 4, 20};

Box FindBounds(const std::string& elements, const Box& view) {
    const Image image = RenderSvg(elements, view, glm::ivec2(MeasuringPixels));
    // The low threshold lets faint parts count towards the bounds.
    const Box pixels = BoundsOf(RowEnds(image.Map([](Pixel pixel) -> uint8_t { return pixel.a > 24; })));
    if (!pixels.IsValid())
        throw std::runtime_error("the drawing is empty");
    // One pixel's size in drawing units, taken per axis because the view may not be square while
    // the image is. RowEnds gives pixel centres, so growing by half a pixel takes in the whole
    // outer pixels: a lone pixel 10 yields 10.5 to 10.5, then 10 to 11.
    const Point pixel = view.Size() / float{MeasuringPixels};
    return Box{view.Min + pixels.Min * pixel, view.Min + pixels.Max * pixel}.Grown(pixel / 2.0f);
}

void Store(const Plane& coverage, auto& cells) {
    std::ranges::transform(Shrink(coverage, Figure::Cells, Figure::Cells).Cells, cells.begin(),
                           [](float amount) { return static_cast<uint8_t>(amount * 255); });
}

// The correlation of the two line grids about their means, so overall darkness does not matter,
// only where the lines are.
float Correlation(const Figure& first, const Figure& second, bool mirrored) {
    const auto mean = [](const auto& cells) { return std::accumulate(cells.begin(), cells.end(), 0.0) / cells.size(); };
    const double firstMean = mean(first.Lines);
    const double secondMean = mean(second.Lines);
    double both = 0;
    double firstOnly = 0;
    double secondOnly = 0;
    for (size_t i = 0; i < first.Lines.size(); ++i) {
        const size_t column = i % Figure::Cells;
        const double a = first.Lines[i] - firstMean;
        // `i - column` is the start of the row, so mirrored column 0 reads column 47 of the same
        // row.
        const double b = second.Lines[mirrored ? i - column + (Figure::Cells - 1 - column) : i] - secondMean;
        both += a * b;
        firstOnly += a * a;
        secondOnly += b * b;
    }
    // A grid of equal cells has no variation to divide by; such a pair counts as alike.
    return firstOnly * secondOnly > 0 ? static_cast<float>(both / std::sqrt(firstOnly * secondOnly)) : 1.0f;
}

} // namespace

bool Figure::Covers(Point point) const {
    // Moves figure space from -0.5..0.5 to cells 0..48. Flooring sends points just outside the
    // left or top to -1, where plain truncation would put them in cell 0.
    const glm::ivec2 cell(glm::floor((point + 0.5f) * float{Cells}));
    return cell.x >= 0 && cell.y >= 0 && cell.x < Cells && cell.y < Cells &&
           Body[static_cast<size_t>(cell.y * Cells + cell.x)] >= 64;
}

Figure MeasureFigure(const std::string& elements, const Box& view) {
    Figure figure;
    figure.Bounds = FindBounds(elements, view);
    // Sides as long as the bounds' longer side make this square exactly the unit square of figure
    // space.
    const Box square = Box::Around(figure.Bounds.Centre(), Point(figure.Bounds.LongerSide()));
    const auto flat = [&](const Box& box) {
        return RenderSvg(elements, box, glm::ivec2(TracingPixels), Rendering::Flat);
    };
    const Mask silhouette = Silhouette(flat(square));
    Store(silhouette.Map([](uint8_t set) { return static_cast<float>(set); }), figure.Body);
    Store(TraceLines(flat(square.Grown(square.Size() * TracingMargin)), TracingPen), figure.Lines);

    Polygon outline = RowEnds(silhouette);
    // A very faint drawing can pass the threshold in FindBounds and still have no pixel solid
    // enough for the silhouette. The whole square then stands in, as Enclose needs at least one
    // point.
    if (outline.empty())
        outline = {{0, 0}, {TracingPixels, 0}, Point(TracingPixels), {0, TracingPixels}};
    // Enclose returns at most HullCorners points, which is what keeps this index inside the array.
    for (const Point& corner : Enclose(outline, Figure::HullCorners)) {
        figure.Hull[figure.HullSize++] = corner / float{TracingPixels} - 0.5f;
    }
    return figure;
}

float Likeness(const Figure& first, const Figure& second) {
    return std::max(Correlation(first, second, false), Correlation(first, second, true));
}

// Empty rows add nothing, and a row with a single set cell adds its centre twice, which Enclose
// tolerates.
Polygon RowEnds(const Mask& mask) {
    Polygon ends;
    for (int y = 0; y < mask.Height; ++y) {
        int left = 0;
        int right = mask.Width - 1;
        while (left <= right && !mask(left, y))
            ++left;
        while (left < right && !mask(right, y))
            --right;
        if (left > right)
            continue;
        ends.push_back(Point(left, y) + 0.5f);
        ends.push_back(Point(right, y) + 0.5f);
    }
    return ends;
}

} // namespace bake
