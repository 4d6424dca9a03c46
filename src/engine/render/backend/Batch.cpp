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
    AssignChannels(list.Masks());

    Vertices.clear();
    Indices.clear();
    const auto addRun = [&](const DrawRun& run, bool masks) {
        const std::size_t begin = Indices.size();
        for (std::size_t index = run.FirstShape; index < run.EndShape; ++index)
            if (list.StateOf(list.Shapes()[index]).ShapesMask == masks)
                Add(list, index, images, fields);
        return Call{begin, Indices.size(), run.IsPlain};
    };
    MaskCall = addRun({0, list.Shapes().size(), false}, true);
    PlanRuns(list, _runs);
    Calls.clear();
    for (const DrawRun& run : _runs)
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

    const auto first = std::uint32_t(Vertices.size());
    for (const DrawList::Vertex& vertex : list.VerticesOf(shape)) {
        const Vec4 tint = glm::unpackUnorm4x8(vertex.Tint);
        shaded.Position = vertex.Position;
        shaded.Image = {image.At(vertex.Uv), vertex.Uv.x};
        shaded.Field = {field.At(vertex.Uv), vertex.Uv.y};
        shaded.Tint = Vec4(Vec3(tint), 1) * tint.w;
        Vertices.push_back(shaded);
    }
    for (const std::uint16_t corner : list.IndicesOf(shape))
        Indices.push_back(first + corner);
    for (int quad = 0; shape.IndexCount == 0 && quad < shape.VertexCount; quad += 4)
        for (const std::uint16_t corner : QuadIndices)
            Indices.push_back(first + quad + corner);
}

} // namespace engine
