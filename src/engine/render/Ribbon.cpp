/*
 * Turns a path into a flat band of quads and hands it to the draw list as one mesh. Draw first has
 * FindRibs reduce the path to cuts across the band, then joins each pair of neighbouring cuts with
 * quads. The ribs, vertices and indices are members that these steps share, so the ribs must be
 * found before any piece is added. An unchanged path and style reuse the last mesh.
 */
#include "engine/render/Ribbon.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

/// A sharp corner is widened no more than this, or its point would shoot far out.
constexpr float LongestMitre = 2;
constexpr float MostTiles = 1000;
constexpr float ShortestStep = 1e-5f;

Vec2 LeftOf(Vec3 from, Vec3 to) {
    return Normalized(Vec2(from.y - to.y, to.x - from.x));
}

} // namespace

void Ribbon::Draw(DrawList& list, const Mat4& localToWorld, std::span<const Vec3> path, const RibbonStyle& style) {
    // A plain line is a disc pulled apart at its middle, which gives it smooth sides as well as round ends.
    const Sprite sprite = style.Picture ? style.Picture : Sprite::Disc();
    // The transform is no part of the test, since the vertices are local: a band that only moves
    // is not rebuilt.
    if (_builtStyle == style && std::ranges::equal(path, _builtPath)) {
        if (!_vertices.empty())
            list.AddMesh(localToWorld, sprite, _vertices, _indices, {.Looks = style.Looks});
        return;
    }
    // Noted before the band is known to exist, so that a path too short to draw is remembered too.
    _builtStyle = style;
    _builtPath.assign(path.begin(), path.end());
    _vertices.clear();
    _indices.clear();
    FindRibs(path, style, style.Picture ? 1 : sprite.Size().y);
    if (_ribs.size() < 2)
        return;

    // Each cap takes half of the disc, and the body between them stretches its middle column,
    // where u stays 0.5.
    if (!style.Picture) {
        AddPiece(CapOf(_ribs.front(), -1), _ribs.front(), 0, 0.5f);
        AddPiece(_ribs.back(), CapOf(_ribs.back(), 1), 0.5f, 1);
    }
    const float length = _ribs.back().Distance;
    const float tile = std::max(style.StartWidth, style.EndWidth) * sprite.Size().x / sprite.Size().y;
    for (std::size_t i = 1; i < _ribs.size(); ++i) {
        if (style.Picture)
            AddTiles(_ribs[i - 1], _ribs[i], style.Tiled ? std::max(tile, length / MostTiles) : length);
        else
            AddPiece(_ribs[i - 1], _ribs[i], 0.5f, 0.5f);
    }
    list.AddMesh(localToWorld, sprite, _vertices, _indices, {.Looks = style.Looks});
}

void Ribbon::FindRibs(std::span<const Vec3> path, const RibbonStyle& style, float widening) {
    _ribs.clear();
    // Points that coincide in xy are dropped, as they give no direction, and so are those at no
    // finite distance.
    for (const Vec3& point : path) {
        const float step = _ribs.empty() ? 0 : glm::distance(Vec2(point), Vec2(_ribs.back().Centre));
        if (_ribs.empty() || (step > ShortestStep && std::isfinite(step)))
            _ribs.push_back({.Centre = point, .Distance = _ribs.empty() ? 0 : _ribs.back().Distance + step});
    }
    for (std::size_t i = 0; i < _ribs.size(); ++i) {
        Rib& rib = _ribs[i];
        const Vec2 before = i > 0 ? LeftOf(_ribs[i - 1].Centre, rib.Centre) : Vec2();
        const Vec2 after = i + 1 < _ribs.size() ? LeftOf(rib.Centre, _ribs[i + 1].Centre) : Vec2();
        const Vec2 left = Normalized(before + after);
        // A corner needs the half width divided by the cosine of half its turn: 1.41 times for a
        // right angle, and the full 2 from 120 degrees on. At either end the missing neighbour is
        // a zero vector, whose dot product of 0 never wins.
        const float mitre = 1 / std::max({glm::dot(left, before), glm::dot(left, after), 1 / LongestMitre});
        const float along = InverseLerp(0, _ribs.back().Distance, rib.Distance);
        rib.Reach = Vec3(left, 0) * (Lerp(style.StartWidth, style.EndWidth, along) / 2 * mitre * widening);
        rib.Tint = Lerp(style.StartColor, style.EndColor, along);
    }
}

// Moves an end rib outwards by the length of its reach, which keeps the half disc round.
Ribbon::Rib Ribbon::CapOf(Rib end, float direction) {
    end.Centre += Vec3(end.Reach.y, -end.Reach.x, 0) * direction;
    return end;
}

// The atlas cannot repeat a picture, so the band is cut wherever a new tile begins.
void Ribbon::AddTiles(const Rib& from, const Rib& to, float tile) {
    const float start = from.Distance / tile;
    const float end = to.Distance / tile;
    const auto ribAt = [&](float tiles) {
        const float t = InverseLerp(start, end, tiles);
        return Rib{Lerp(from.Centre, to.Centre, t), Lerp(from.Reach, to.Reach, t), Lerp(from.Tint, to.Tint, t)};
    };
    // With tiles 1 long, a stretch from 0.5 to 2.25 gives three pieces, with u from 0.5 to 1, 0 to
    // 1 and 0 to 0.25.
    for (float whole = std::floor(start); whole < end; ++whole) {
        const float a = std::max(start, whole);
        const float b = std::min(end, whole + 1);
        AddPiece(ribAt(a), ribAt(b), a - whole, b - whole);
    }
}

void Ribbon::AddPiece(const Rib& from, const Rib& to, float uFrom, float uTo) {
    const std::size_t first = _vertices.size();
    // Indices have 16 bits, so pieces after the 16383rd are left out.
    if (first + 4 > std::numeric_limits<std::uint16_t>::max())
        return;
    _vertices.insert(_vertices.end(), {{from.Centre - from.Reach, {uFrom, 0}, from.Tint},
                                       {to.Centre - to.Reach, {uTo, 0}, to.Tint},
                                       {to.Centre + to.Reach, {uTo, 1}, to.Tint},
                                       {from.Centre + from.Reach, {uFrom, 1}, from.Tint}});
    for (const int corner : {0, 1, 2, 0, 2, 3})
        _indices.push_back(std::uint16_t(first + corner));
}

} // namespace engine
