#include "engine/render/backend/Batch.h"

#include <bit>

#include <glm/packing.hpp>

namespace engine {

namespace {

constexpr int MaskChannels = 4;
constexpr std::array<std::uint16_t, 6> QuadIndices = {0, 1, 2, 0, 2, 3};
/// Light falls from above and a little to the left, as in the artwork.
const Vec2 LightOnScreen(-0.5f, 0.866f);
/// How far towards the light the field is read a second time, as a share of its spread.
constexpr float LightReach = 0.2f;
/// A distance field stays true when it is sampled sparsely, and loses its corners when it is halved.
constexpr float FieldDetail = 2;
/// An edge fades over this many pixels, but over no less of the field than this, or its 8-bit steps would show.
constexpr float EdgePixels = 1.5f;
constexpr float NarrowestRamp = 3.0f / 255;
/// An opaque backdrop that covers less of the screen than this is not worth looking under.
constexpr float LeastCoverShare = 0.05f;
constexpr std::size_t MostCovers = 8;
/// The edge of the Uncoloured finish.
constexpr Color Pencil = Color::Hex(0x8d86a6);

Vec4 Premultiplied(Color color) {
    return Vec4(Clamp01(color.R), Clamp01(color.G), Clamp01(color.B), 1) * Clamp01(color.A);
}

/// The parts of a vertex that a look decides. `fieldPixels` is pixels to a unit of the field, or 0 without one.
ShadedVertex Shade(Look look, bool hasImage, float fieldPixels) {
    if (look.Finish == Finish::Uncoloured && !look.Outline) {
        look.Outline = look.InnerOutline = true;
        look.OutlineColor = Pencil;
    }
    const bool outlined = look.Outline && fieldPixels > 0;
    const bool cutByField = outlined || (look.Fill && fieldPixels > 0) || !hasImage;

    const float edge = 0.5f - look.Grow;
    const float width = outlined ? std::max(look.OutlineWidth, 0.0f) : 0;
    // A pen line is never let thin out to nothing, however small the sprite.
    const float pen = std::max(width / 2, 1 / std::max(fieldPixels, 4.0f));
    const bool penned = outlined && look.InnerOutline;
    const float outer = std::max(edge - (penned ? pen / 2 : width), 0.02f);
    const float inner = penned ? edge + pen / 2 : edge;
    const float crisp = std::max(EdgePixels / std::max(fieldPixels, 1e-3f), NarrowestRamp);
    // The ramp must be over where the field ends, or the sprite's rectangle would show.
    const float ramp = std::min(crisp + 2 * std::max(look.Softness, 0.0f), 2 * outer);

    return {.MainColor = Premultiplied(look.MainColor),
            .OutlineColor = outlined ? Premultiplied(look.OutlineColor) : Vec4(0),
            .Edge = {1 / ramp, edge, inner, outer},
            .Surface = {0, 0, Clamp01(look.Shine), int(look.Finish)},
            .Grade = {look.Invert, look.Saturation, Clamp01(look.Flash), !look.Additive},
            .Sources = {hasImage && !look.Fill, !cutByField, cutByField, 1}};
}

} // namespace

void Batch::Build(const DrawList& list, float pixelScale, Atlas& images, Atlas& fields) {
    images.BeginFrame();
    fields.BeginFrame();
    _footprints.clear();
    for (const DrawList::Shape& shape : list.Shapes()) {
        Footprint& footprint = _footprints.emplace_back(Measure(list, shape, pixelScale));
        const SpriteData& sprite = shape.Picture.Data();
        const Look& look = list.StateOf(shape).Looks;
        if (sprite.Field && (look.Fill || look.Outline || look.Finish != Finish::Plain || !sprite.Image))
            footprint.FieldTicket = fields.Request(*sprite.Field, footprint.ShownSide * FieldDetail);
        if (sprite.Image && !(look.Fill && sprite.Field))
            footprint.ImageTicket = images.Request(*sprite.Image, footprint.ShownSide);
    }
    images.Resolve();
    fields.Resolve();
    FindCovers(list, images);
    AssignChannels(list.Masks());

    Vertices.clear();
    Indices.clear();
    const auto addRun = [&](const DrawRun& run, bool masks) {
        const std::size_t begin = Indices.size();
        for (std::size_t index = run.FirstShape; index < run.EndShape; ++index)
            if (list.StateOf(list.Shapes()[index]).ShapesMask == masks && !_hidden[index])
                Add(list, index, images, fields);
        return Call{begin, Indices.size(), run.Parts};
    };
    MaskCall = addRun({0, list.Shapes().size(), ShaderParts::All & ~ShaderParts::Masked}, true);
    Calls.clear();
    for (const DrawRun& run : _planner.Plan(list))
        Calls.push_back(addRun(run, false));
}

// Judged by the first triangle with any area, which for a nine-slice is a corner: the part that is not stretched.
Batch::Footprint Batch::Measure(const DrawList& list, const DrawList::Shape& shape, float pixelScale) {
    const auto vertices = list.VerticesOf(shape);
    const auto indices = shape.IndexCount > 0 ? list.IndicesOf(shape) : std::span<const std::uint16_t>(QuadIndices);
    const Vec2 size = shape.Picture.PixelSize();
    const float longerSide = std::max(size.x, size.y);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto side = [&](int corner, auto of) {
            return of(vertices[indices[i + corner]]) - of(vertices[indices[i]]);
        };
        const auto onScreen = [](const DrawList::Vertex& vertex) { return Vec2(vertex.Position) / vertex.Position.z; };
        const auto inSprite = [&](const DrawList::Vertex& vertex) { return vertex.Uv * size; };
        const glm::mat2 screen(side(1, onScreen), side(2, onScreen));
        const glm::mat2 sprite(side(1, inSprite), side(2, inSprite));
        const float areaRatio = std::abs(glm::determinant(screen) / glm::determinant(sprite));
        if (std::isnormal(areaRatio))
            return {std::sqrt(areaRatio) * pixelScale * longerSide,
                    Normalized(sprite * glm::inverse(screen) * LightOnScreen) * longerSide / size};
    }
    return {longerSide};
}

// Covers come from the quads of opaque images, or of their opaque rows, under the plainest look, from the back.
void Batch::FindCovers(const DrawList& list, const Atlas& images) {
    const float leastArea = LeastCoverShare * list.ScreenSize().x * list.ScreenSize().y;
    const auto shapes = list.Shapes();
    _hidden.assign(shapes.size(), false);
    _covers.clear();
    for (std::size_t index = shapes.size(); index-- > 0;) {
        const DrawList::Shape& shape = shapes[index];
        const DrawList::State& state = list.StateOf(shape);
        if (state.ShapesMask)
            continue;
        const Rect seen = list.BoundsOf(shape).Intersection(state.Clip);
        _hidden[index] = std::ranges::any_of(_covers, [&](const Cover& cover) { return Within(seen, cover.Screen); });
        const Look& look = state.Looks;
        const Footprint& footprint = _footprints[index];
        if (_hidden[index] || _covers.size() == MostCovers || seen.Width() * seen.Height() < leastArea ||
            state.Mask != DrawList::NoMask || shape.IndexCount != 0 || look != Look{.MainColor = look.MainColor} ||
            look.MainColor.A < 1 || !footprint.ImageTicket)
            continue;
        const Rect opaque = images.PlacementOf(*footprint.ImageTicket).OpaqueRows;
        const auto vertices = list.VerticesOf(shape);
        for (std::size_t corner = 0; corner + 4 <= vertices.size() && _covers.size() < MostCovers; corner += 4) {
            const QuadMap quad(vertices.subspan(corner, 4));
            if (!quad.Upright || (vertices[corner].Tint >> 24) != 0xff || vertices[corner].Position.z != 1)
                continue;
            const Rect covered = quad.ScreenOf(quad.Uv.Intersection(opaque)).Intersection(state.Clip);
            if (!covered.IsEmpty())
                _pieces.push_back(covered);
        }
        // The pieces of a nine-slice join into the rectangles that they make together.
        for (bool joined = true; std::exchange(joined, false);)
            for (std::size_t a = 0; a < _pieces.size(); ++a)
                for (std::size_t b = a + 1; b < _pieces.size(); ++b)
                    if (const std::optional<Rect> both = Joined(_pieces[a], _pieces[b])) {
                        _pieces[a] = *both;
                        _pieces.erase(_pieces.begin() + std::ptrdiff_t(b));
                        joined = true;
                    }
        for (const Rect& piece : _pieces)
            if (piece.Width() * piece.Height() >= leastArea && _covers.size() < MostCovers)
                _covers.push_back({piece, index});
        _pieces.clear();
    }
}

std::optional<Rect> Batch::Joined(const Rect& a, const Rect& b) {
    constexpr float Gap = 1e-3f;
    const auto near = [](float x, float y) { return std::abs(x - y) <= Gap; };
    const bool rows =
        near(a.Min.y, b.Min.y) && near(a.Max.y, b.Max.y) && (near(a.Max.x, b.Min.x) || near(b.Max.x, a.Min.x));
    const bool columns =
        near(a.Min.x, b.Min.x) && near(a.Max.x, b.Max.x) && (near(a.Max.y, b.Min.y) || near(b.Max.y, a.Min.y));
    if (!rows && !columns)
        return std::nullopt;
    // Only the shared sides may be a hair apart, and the smaller rectangle is the safe one there.
    return Rect{glm::max(glm::min(a.Min, b.Min),
                         rows ? Vec2(-1e9f, std::max(a.Min.y, b.Min.y)) : Vec2(std::max(a.Min.x, b.Min.x), -1e9f)),
                glm::min(glm::max(a.Max, b.Max),
                         rows ? Vec2(1e9f, std::min(a.Max.y, b.Max.y)) : Vec2(std::min(a.Max.x, b.Max.x), 1e9f))};
}

bool Batch::Within(const Rect& inner, const Rect& outer) {
    return inner.Min.x >= outer.Min.x && inner.Min.y >= outer.Min.y && inner.Max.x <= outer.Max.x &&
           inner.Max.y <= outer.Max.y;
}

Batch::QuadMap::QuadMap(std::span<const DrawList::Vertex> quad) : Corners(quad) {
    Uv = {quad[0].Uv, quad[0].Uv};
    for (const DrawList::Vertex& vertex : quad)
        Uv = {glm::min(Uv.Min, vertex.Uv), glm::max(Uv.Max, vertex.Uv)};
    const auto atCorner = [&](Vec2 point) {
        return (point.x == Uv.Min.x || point.x == Uv.Max.x) && (point.y == Uv.Min.y || point.y == Uv.Max.y);
    };
    const Vec3 diagonals = quad[0].Position + quad[2].Position - quad[1].Position - quad[3].Position;
    _screen = {Vec2(quad[1].Position - quad[0].Position), Vec2(quad[3].Position - quad[0].Position)};
    _uv = {quad[1].Uv - quad[0].Uv, quad[3].Uv - quad[0].Uv};
    Affine = !Uv.IsEmpty() && glm::length(diagonals) < 1e-3f && quad[0].Uv + quad[2].Uv == quad[1].Uv + quad[3].Uv &&
             std::abs(glm::determinant(_screen)) > 1e-6f && std::abs(glm::determinant(_uv)) > 1e-12f &&
             std::ranges::all_of(quad, [&](const DrawList::Vertex& vertex) {
                 return atCorner(vertex.Uv) && vertex.Tint == quad[0].Tint && vertex.Position.z == quad[0].Position.z;
             });
    const auto sameX = [&](int a, int b) { return quad[a].Position.x == quad[b].Position.x; };
    const auto sameY = [&](int a, int b) { return quad[a].Position.y == quad[b].Position.y; };
    Upright = Affine && ((sameX(0, 1) && sameY(1, 2) && sameX(2, 3) && sameY(3, 0)) ||
                         (sameY(0, 1) && sameX(1, 2) && sameY(2, 3) && sameX(3, 0)));
}

Vec3 Batch::QuadMap::PositionOf(Vec2 uv) const {
    const Vec2 step = glm::inverse(_uv) * (uv - Corners[0].Uv);
    return Corners[0].Position + (Corners[1].Position - Corners[0].Position) * step.x +
           (Corners[3].Position - Corners[0].Position) * step.y;
}

Rect Batch::QuadMap::ScreenOf(Rect uv) const {
    if (uv.IsEmpty())
        return {};
    const Vec2 a(PositionOf(uv.Min)), b(PositionOf(uv.Max));
    return {glm::min(a, b), glm::max(a, b)};
}

Rect Batch::QuadMap::UvOf(Rect screen) const {
    const auto uvAt = [&](Vec2 point) {
        return Corners[0].Uv + _uv * (glm::inverse(_screen) * (point - Vec2(Corners[0].Position)));
    };
    const Vec2 a = uvAt(screen.Min), b = uvAt(screen.Max);
    return {glm::min(a, b), glm::max(a, b)};
}

bool Batch::QuadMap::Trim(Rect keep, std::span<DrawList::Vertex, 4> trimmed) const {
    std::ranges::copy(Corners, trimmed.begin());
    const Rect kept = Uv.Intersection(keep);
    if (kept == Uv || !Affine)
        return true;
    if (kept.IsEmpty())
        return false;
    for (DrawList::Vertex& vertex : trimmed) {
        vertex.Uv = {vertex.Uv.x == Uv.Min.x ? kept.Min.x : kept.Max.x,
                     vertex.Uv.y == Uv.Min.y ? kept.Min.y : kept.Max.y};
        vertex.Position = PositionOf(vertex.Uv);
    }
    return true;
}

Rect Batch::Uncovered(const QuadMap& quad, std::size_t index, const Rect& clip) const {
    // A pixel to spare where the cover begins or the clip ends, against rounding: the shader clips exactly.
    constexpr float Overlap = 1;
    // Positions are on the screen only where the camera adds no depth.
    if (!quad.Upright || quad.Corners[0].Position.z != 1)
        return quad.Uv;
    const Rect whole = quad.ScreenOf(quad.Uv);
    Rect seen = whole.Intersection(clip.Grown(Vec2(Overlap)));
    if (seen.IsEmpty())
        return {};
    for (const Cover& cover : _covers) {
        if (cover.Shape <= index || !seen.Overlaps(cover.Screen))
            continue;
        const Rect& c = cover.Screen;
        if (Within(seen, c))
            return {};
        if (c.Min.x <= seen.Min.x && c.Max.x >= seen.Max.x) {
            if (c.Min.y <= seen.Min.y)
                seen.Min.y = c.Max.y - Overlap;
            else if (c.Max.y >= seen.Max.y)
                seen.Max.y = c.Min.y + Overlap;
        } else if (c.Min.y <= seen.Min.y && c.Max.y >= seen.Max.y) {
            if (c.Min.x <= seen.Min.x)
                seen.Min.x = c.Max.x - Overlap;
            else if (c.Max.x >= seen.Max.x)
                seen.Max.x = c.Min.x + Overlap;
        }
    }
    return seen == whole ? quad.Uv : quad.UvOf(seen);
}

// Masks that do not overlap share a channel. A fifth in one place shares the last, and shows a little too much.
void Batch::AssignChannels(std::span<const DrawList::Mask> masks) {
    _channels.clear();
    for (const DrawList::Mask& mask : masks) {
        unsigned taken = 0;
        for (std::size_t other = 0; other < _channels.size(); ++other)
            if (masks[other].Bounds.Overlaps(mask.Bounds))
                taken |= 1u << _channels[other];
        _channels.push_back(std::min(std::countr_one(taken), MaskChannels - 1));
    }
}

void Batch::Add(const DrawList& list, std::size_t index, const Atlas& images, const Atlas& fields) {
    const DrawList::Shape& shape = list.Shapes()[index];
    const DrawList::State& state = list.StateOf(shape);
    const Footprint& footprint = _footprints[index];
    const Atlas::Placement image =
        footprint.ImageTicket ? images.PlacementOf(*footprint.ImageTicket) : Atlas::Placement();
    const Atlas::Placement field =
        footprint.FieldTicket ? fields.PlacementOf(*footprint.FieldTicket) : Atlas::Placement();
    const float spread = footprint.FieldTicket ? shape.Picture.Data().FieldSpread : 0;

    ShadedVertex shaded = Shade(state.Looks, footprint.ImageTicket.has_value(), 2 * spread * footprint.ShownSide);
    shaded.Clip = {state.Clip.Min, state.Clip.Max};
    const Vec3 lightStep = field.At(footprint.TowardsLight * spread * LightReach) - field.At({});
    shaded.Surface.x = lightStep.x;
    shaded.Surface.y = lightStep.y;
    if (state.Mask != DrawList::NoMask) {
        const bool outside = !state.ShapesMask && list.Masks()[state.Mask].Side == MaskSide::Outside;
        shaded.Mask[_channels[state.Mask]] = outside ? -1 : 1;
        shaded.Sources.w = outside;
    }

    const auto add = [&](const DrawList::Vertex& vertex) {
        const Vec4 tint = glm::unpackUnorm4x8(vertex.Tint);
        shaded.Position = vertex.Position;
        shaded.Image = {image.At(vertex.Uv), vertex.Uv.x};
        shaded.Field = {field.At(vertex.Uv), vertex.Uv.y};
        shaded.Tint = Vec4(Vec3(tint), 1) * tint.w;
        Vertices.push_back(shaded);
    };
    const auto vertices = list.VerticesOf(shape);
    // Quads need not reach where an opaque cover hides them, nor, when the look adds nothing of its own, where the
    // image is clear.
    if (shape.IndexCount == 0 && !state.ShapesMask) {
        const bool clearShowsNothing =
            shaded.Sources.y == 1 && shaded.OutlineColor == Vec4(0) && state.Looks.Finish != Finish::Raised;
        std::array<DrawList::Vertex, 4> trimmed;
        const auto addPiece = [&](const QuadMap& quad, Rect keep) {
            if (!quad.Trim(keep, trimmed))
                return;
            const auto first = std::uint32_t(Vertices.size());
            std::ranges::for_each(trimmed, add);
            for (const std::uint16_t corner : QuadIndices)
                Indices.push_back(first + corner);
        };
        for (std::size_t corner = 0; corner + 4 <= vertices.size(); corner += 4) {
            const QuadMap quad(vertices.subspan(corner, 4));
            const Rect keep = Uncovered(quad, index, state.Clip);
            const Rect kept = clearShowsNothing ? keep.Intersection(image.Content) : keep;
            // Pieces of a quad that is turned would meet where their corners are rounded apart.
            if (!quad.Upright || !clearShowsNothing) {
                addPiece(quad, kept);
                continue;
            }
            // Rows of cells alike are one piece, and each run of cells that are not clear along them another.
            for (int row = 0; row < Atlas::CellsAcross;) {
                const auto bits = std::uint8_t(image.Cells >> (row * Atlas::CellsAcross));
                int end = row + 1;
                while (end < Atlas::CellsAcross && std::uint8_t(image.Cells >> (end * Atlas::CellsAcross)) == bits)
                    ++end;
                for (int cell = 0; cell < Atlas::CellsAcross;) {
                    if (!(bits >> cell & 1)) {
                        ++cell;
                        continue;
                    }
                    const int first = cell;
                    while (cell < Atlas::CellsAcross && (bits >> cell & 1))
                        ++cell;
                    const Rect cells{Vec2(first, row) / float(Atlas::CellsAcross),
                                     Vec2(cell, end) / float(Atlas::CellsAcross)};
                    addPiece(quad, kept.Intersection(cells));
                }
                row = end;
            }
        }
        return;
    }
    const auto first = std::uint32_t(Vertices.size());
    std::ranges::for_each(vertices, add);
    for (const std::uint16_t corner : list.IndicesOf(shape))
        Indices.push_back(first + corner);
    for (int quad = 0; shape.IndexCount == 0 && quad < shape.VertexCount; quad += 4)
        for (const std::uint16_t corner : QuadIndices)
            Indices.push_back(first + quad + corner);
}

} // namespace engine
