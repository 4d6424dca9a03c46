/*
 * Cuts a picture into a grid of jigsaw pieces and bakes the whole picture, each piece and a
 * manifest of where the pieces lie. CutPieces first deals a knob for each inner edge from numbers
 * seeded by the name, then walks round each cell and joins its four sides into one closed outline.
 * BakePuzzle clips the drawing to each outline, bakes the pieces in parallel into separate slots,
 * and then merges them and writes the manifest in grid order. Sprite names and manifest entries
 * share one index, row * cut + column.
 */
#include "bake/Puzzle.h"

#include "bake/Parallel.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

// The square that a piece is drawn in is this many cells wide, so that tabs pointing out have room.
constexpr float CanvasCells = 1.7f;
// How far a piece's cut edge shows on the picture, as a part of a cell.
constexpr float SeamWidth = 0.018f;
constexpr int SamplesPerCurve = 10;

struct Cubic {
    Point A, B, C, D;

    Point At(float t) const {
        const float s = 1 - t;
        return s * s * s * A + 3 * s * s * t * B + 3 * s * t * t * C + t * t * t * D;
    }
};

// One interlocking edge from (0, 0) to (1, 0), its knob reaching towards +y; `shift` moves the knob along the edge.
Polygon KnobEdge(float shift) {
    // Only the knob moves; the corners stay at 0 and 1. Its base spans 0.35 to 0.65, so a shift of
    // 0.05 puts it at 0.40 to 0.70.
    const auto at = [shift](float u, float v) { return Point(u + shift, v); };
    const std::array curves = {
        Cubic{at(0.35f, 0), at(0.42f, 0), at(0.40f, 0.08f), at(0.36f, 0.14f)},
        Cubic{at(0.36f, 0.14f), at(0.30f, 0.24f), at(0.40f, 0.30f), at(0.50f, 0.30f)},
        Cubic{at(0.50f, 0.30f), at(0.60f, 0.30f), at(0.70f, 0.24f), at(0.64f, 0.14f)},
        Cubic{at(0.64f, 0.14f), at(0.60f, 0.08f), at(0.58f, 0), at(0.65f, 0)},
    };
    Polygon points{{0, 0}};
    // Each curve is sampled at both ends, so a joint between two curves appears twice: 4 * 11
    // samples and 2 corners make 46 points.
    for (const Cubic& curve : curves)
        for (int i = 0; i <= SamplesPerCurve; ++i)
            points.push_back(curve.At(static_cast<float>(i) / SamplesPerCurve));
    points.emplace_back(1, 0);
    return points;
}

// A repeatable stream of numbers for one picture.
class Dice {
public:
    // The cast keeps bytes above 127 from being sign-extended where char is signed, which would
    // give another cut on another platform.
    explicit Dice(const std::string& name) {
        for (const char c : name)
            _state = (_state ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }

    // An xorshift step, then the top 24 bits as a fraction. A float holds 24 bits exactly, so the
    // result is at least 0 and stays below 1.
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 7;
        _state ^= _state << 17;
        return static_cast<float>(_state >> 40) / static_cast<float>(1ULL << 24);
    }

private:
    std::uint64_t _state = 14695981039346656037ULL;
};

// Which way each inner edge's knob points, and how far it is shifted.
struct Seam {
    float Side = 1;
    float Shift = 0;
};

struct Seams {
    // Between rows r and r + 1 at column c: [r * cut + c]; between columns c and c + 1 at row r: the same.
    std::vector<Seam> Across;
    std::vector<Seam> Down;
};

// The order of the draws is part of the result: all of Across before Down, and the side before the
// shift. Changing it, or the number of draws, recuts existing pictures.
Seams DealSeams(int cut, const std::string& name) {
    constexpr float MaxShift = 0.05f;
    Dice dice(name);
    Seams seams;
    for (auto* list : {&seams.Across, &seams.Down}) {
        // Both lists hold cut * cut seams to keep the indexing simple. The last row of Across and
        // the last column of Down lie on the border, and CutPieces doesn't use them.
        for (int i = 0; i < cut * cut; ++i)
            list->push_back({dice.Next() < 0.5f ? -1.0f : 1.0f, (dice.Next() * 2 - 1) * MaxShift});
    }
    return seams;
}

// Appends the edge from `from` to `to`, leaving out its first point; a missing seam is a straight border.
void AddEdge(Polygon& outline, Point from, Point to, const Seam* seam, bool outward) {
    if (!seam) {
        outline.push_back(to);
        return;
    }
    // Neither vector is normalised, so the unit edge scales with the side: on a side 200 long, a
    // knob 0.30 high becomes 60 high.
    const Point along = to - from;
    // Outward from a piece walked clockwise on a y-down screen.
    const Point normal(along.y, -along.x);
    // Both neighbours read the same seam, one with `outward` true and one with false, so a tab on
    // one is a hollow in the other.
    const float side = outward ? seam->Side : -seam->Side;
    Polygon edge = KnobEdge(seam->Shift);
    for (std::size_t i = 1; i < edge.size(); ++i)
        outline.push_back(from + along * edge[i].x + normal * (edge[i].y * side));
}

// The closing Z draws the last side home, so the outline need not repeat its first point.
std::string PathOf(const Polygon& outline) {
    std::string path;
    for (const Point& point : outline)
        path += fmt::format("{}{:.3f},{:.3f}", path.empty() ? "M" : "L", point.x, point.y);
    return path + "Z";
}

std::string Clipped(const Drawing& drawing, const PuzzlePiece& piece, bool seam) {
    const std::string path = PathOf(piece.Outline);
    std::string elements = fmt::format(
        R"svg(<clipPath id="cut"><path d="{}"/></clipPath><g clip-path="url(#cut)">{})svg", path, drawing.Elements);
    if (seam) {
        // The line is drawn inside the clipped group, which hides its outer half, hence the
        // doubled width: a cell 100 wide gets a stroke of 3.6, of which 1.8 shows.
        elements += fmt::format(R"(<path d="{}" fill="none" stroke="#fff8ec" stroke-opacity="0.8" )"
                                R"(stroke-width="{:.3f}" stroke-linejoin="round"/>)",
                                path, piece.Cell.Size().x * SeamWidth * 2);
    }
    return elements + "</g>";
}

nlohmann::ordered_json XY(Point point) {
    return {{"x", std::round(point.x * 100) / 100}, {"y", std::round(point.y * 100) / 100}};
}

} // namespace

std::vector<PuzzlePiece> CutPieces(const Box& picture, int cut, const std::string& name) {
    const Seams seams = DealSeams(cut, name);
    const Point cell = picture.Size() / static_cast<float>(cut);
    std::vector<PuzzlePiece> pieces;
    for (int row = 0; row < cut; ++row) {
        for (int column = 0; column < cut; ++column) {
            PuzzlePiece& piece = pieces.emplace_back();
            piece.Column = column;
            piece.Row = row;
            const Point min = picture.Min + cell * Point(column, row);
            piece.Cell = {min, min + cell};
            // This leaves (1.7 - 1) / 2 = 0.35 of a cell on each side, and a knob reaches 0.30.
            piece.Canvas = Box::Around(piece.Cell.Centre(), Point(cell.x, cell.y) * CanvasCells);
            const Point topRight(piece.Cell.Max.x, min.y);
            const Point bottomLeft(min.x, piece.Cell.Max.y);
            // The index means something only when `exists` is true. With a cut of 3, the left side
            // of row 1, column 0 gives 1 * 3 + 0 - 1 = 2, a valid index but the seam of another
            // row; the top row gives negative ones.
            const auto at = [&](const std::vector<Seam>& list, int index, bool exists) {
                return exists ? &list[static_cast<std::size_t>(index)] : nullptr;
            };
            Polygon& outline = piece.Outline;
            outline.push_back(min);
            // The sides must go clockwise from the top left, because AddEdge takes its outward
            // normal from the direction of travel. The piece above or to the left of a seam counts
            // as its outward side.
            AddEdge(outline, min, topRight, at(seams.Across, (row - 1) * cut + column, row > 0), false);
            AddEdge(outline, topRight, piece.Cell.Max, at(seams.Down, row * cut + column, column < cut - 1), true);
            AddEdge(outline, piece.Cell.Max, bottomLeft, at(seams.Across, row * cut + column, row < cut - 1), true);
            AddEdge(outline, bottomLeft, min, at(seams.Down, row * cut + column - 1, column > 0), false);
            // The last side ends at `min`, where the outline began.
            outline.pop_back();
        }
    }
    return pieces;
}

// `cut` must be at least 1, since the canvas size is read from the first piece. That size is taken
// from the width alone and used for every piece.
BakedPuzzle BakePuzzle(const std::string& name, const Drawing& drawing, int cut, float logicalPixels,
                       const Studio& studio) {
    constexpr float LogicalPixelsPerUnit = 100;
    const Box& view = drawing.View;
    const float scale = logicalPixels / view.LongerSide();
    const std::vector<PuzzlePiece> pieces = CutPieces(view, cut, name);
    const float canvas = pieces.front().Canvas.Size().x * scale;

    // Each task writes only its own map, so the tasks share no container while they run.
    std::vector<Sprites> baked(pieces.size());
    ForEachInParallel(pieces.size(), [&](std::size_t i) {
        const PuzzlePiece& piece = pieces[i];
        Drawing inPicture{.Name = drawing.Name, .Elements = Clipped(drawing, piece, true), .View = piece.Canvas};
        baked[i][fmt::format("{}.piece-{}", name, i)] =
            studio.Picture(inPicture, static_cast<int>(std::lround(canvas)), canvas / LogicalPixelsPerUnit);
        Drawing alone{.Name = drawing.Name, .Elements = Clipped(drawing, piece, false), .View = piece.Canvas};
        // The bounds are those of the outline, because the canvas also includes the empty margin
        // round it.
        alone.Figure.Bounds = BoundsOf(piece.Outline);
        baked[i].merge(studio.Sticker(fmt::format("{}.sticker-{}", name, i), alone, UsualStickerPixels, StickerUnits));
    });

    BakedPuzzle puzzle;
    const Point size = view.Size() * scale;
    puzzle.Sprites[name] =
        studio.Picture(drawing, static_cast<int>(std::lround(logicalPixels)), logicalPixels / LogicalPixelsPerUnit);
    nlohmann::ordered_json manifest{{"version", 1},
                                    {"sourceImage", {{"width", size.x}, {"height", size.y}}},
                                    {"canvas", {{"size", std::round(canvas * 100) / 100}}},
                                    {"pieces", nlohmann::ordered_json::array()}};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        puzzle.Sprites.merge(baked[i]);
        // The manifest measures from the picture's centre with y up.
        const Point offset = (pieces[i].Cell.Centre() - view.Centre()) * scale * Point(1, -1);
        // `offset` goes from centre to centre with y up, while `sourceOffset` goes from the
        // picture's top left to the canvas's with y down, and may be negative. For a picture of
        // 900 cut by 3, piece 0 has offset (-300, 300), a canvas of 510 and sourceOffset (-105,
        // -105).
        manifest["pieces"].push_back({{"name", fmt::format("{}.piece-{}", name, i)},
                                      {"offset", XY(offset)},
                                      {"imageOffset", XY({0, 0})},
                                      {"sourceOffset", XY((pieces[i].Canvas.Min - view.Min) * scale)},
                                      {"scaleDown", 1}});
    }
    puzzle.Manifest = manifest.dump(1) + "\n";
    return puzzle;
}

} // namespace bake
