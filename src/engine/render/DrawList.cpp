/*
 * Turns sprites, meshes, quads and masks into one growing run of vertices and indices, cut into
 * shapes that each name a sprite and a state. Adding works in two steps: geometry is appended to
 * the shared buffers, then CloseShape claims all that lies behind the last shape, or cuts it off
 * again if it misses the clip. The top of the scope stack supplies the clip and mask of each
 * state, so pushes and pops must pair up. A memo copies the stretch that an earlier, equal call
 * left behind. Clear must start each frame.
 */
#include "engine/render/DrawList.h"

#include <cstring>
#include <limits>

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/render/DrawRuns.h"

namespace engine {

namespace {

const Rect WholeSprite{Vec2(0), Vec2(1)};
/// Tiles grow rather than outnumber this, along one side.
constexpr int MostTiles = 128;

// Rounds to the nearest step, so 0.5 becomes 127.5 + 0.5 = 128. Without the clamp, a part above 1
// would spill into the next byte.
std::uint32_t Packed(Color color) {
    const auto byte = [](float part) { return std::uint32_t(Clamp01(part) * 255 + 0.5f); };
    return byte(color.R) | byte(color.G) << 8 | byte(color.B) << 16 | byte(color.A) << 24;
}

/// A point behind the camera has no place on the screen, and makes the bounds endless.
Rect Enclosing(std::span<const DrawList::Vertex> vertices) {
    const Vec2 far(std::numeric_limits<float>::max());
    // Starts inside out, so that the first point sets both corners and no points at all leave Min
    // above Max.
    Rect bounds{far, -far};
    for (const DrawList::Vertex& vertex : vertices) {
        if (vertex.Position.z <= 0)
            return {-far, far};
        // Positions carry x and y already multiplied by z, so the division gives back pixels:
        // (300, 200, 2) lies at (150, 100).
        const Vec2 point = Vec2(vertex.Position) / vertex.Position.z;
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

/// A stretch of one side of a rectangle, and the stretch of the sprite that is shown there.
struct Strip {
    float From;
    float To;
    float UvFrom;
    float UvTo;
};

/// How one side of a rectangle is cut into strips by the draw mode, the flip and the fill.
class Cuts {
public:
    // Works along one axis, 0 for x and 1 for y; AddGrid crosses two of these. Edges are distances
    // from the start of the side, before the flip, which operator[] applies later.
    Cuts(int axis, const Sprite& sprite, Rect local, const SpriteStyle& style)
        : _min(local.Min[axis]), _max(local.Max[axis]), _flip(axis == 0 ? style.FlipX : style.FlipY) {
        const float length = _max - _min;
        const float natural = sprite.Size()[axis] * style.BorderScale;
        if (style.Mode == DrawMode::Sliced) {
            // One factor serves both axes, so that round corners stay round in a rectangle too small for them.
            const SliceBorder border = sprite.Border();
            const Vec2 low = Vec2(border.Left, border.Bottom) / sprite.PixelSize();
            const Vec2 high = Vec2(border.Right, border.Top) / sprite.PixelSize();
            // How much of the two borders fits on each axis. Borders of 20 and 20 in a width of 20
            // give 0.5, so both are drawn 10 wide and the middle strip, now without width, is
            // skipped. The lower limit prevents a division by zero when there is no border.
            const Vec2 room = local.Size() / glm::max((low + high) * sprite.Size() * style.BorderScale, 1e-6f);
            const float scale = natural * std::min({1.0f, room.x, room.y});
            _edges = {0, low[axis] * scale, length - high[axis] * scale, length};
            _uvEdges = {0, low[axis], 1 - high[axis], 1};
            _count = 3;
        } else if (style.Mode == DrawMode::Tiled) {
            // A side of 100 with tiles of 30 needs ceil(3.33) = 4; the fourth would end at 120, is
            // cut at 100 by _shownTo and shows a third of the sprite. A side of 1280 with tiles of
            // 1 gets tiles of 10 instead.
            _tile = std::max(natural, length / MostTiles);
            _count = std::isfinite(length) ? int(std::ceil(length / _tile)) : 0;
        } else {
            _edges = {0, length};
            _uvEdges = {0, 1};
        }

        _shownFrom = _min;
        _shownTo = _max;
        if (style.Fill.Method == (axis == 0 ? FillMethod::Horizontal : FillMethod::Vertical)) {
            // An amount of 0.25 on a side of 100 hides 75, taken from the end opposite the origin.
            // The strips keep their places and are only cut, so the sprite is revealed rather than
            // squeezed.
            const float hidden = length * (1 - Clamp01(style.Fill.Amount));
            if (style.Fill.Origin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top))
                _shownFrom += hidden;
            else
                _shownTo -= hidden;
        }
    }

    int Count() const { return _count; }

    /// None when nothing of it is shown.
    std::optional<Strip> operator[](int index) const {
        const Strip plain = _tile > 0 ? Strip{index * _tile, (index + 1) * _tile, 0, 1}
                                      : Strip{_edges[index], _edges[index + 1], _uvEdges[index], _uvEdges[index + 1]};
        // A flip mirrors the strip and swaps its ends, so From stays below To and only the Uv runs
        // backwards. On a side of 100, a strip from 0 to 10 lands at 90 to 100.
        const Strip placed = _flip ? Strip{_max - plain.To, _max - plain.From, plain.UvTo, plain.UvFrom}
                                   : Strip{_min + plain.From, _min + plain.To, plain.UvFrom, plain.UvTo};
        const float from = std::max(placed.From, _shownFrom);
        const float to = std::min(placed.To, _shownTo);
        if (!(to > from))
            return std::nullopt;
        const auto uvAt = [&](float at) {
            return Lerp(placed.UvFrom, placed.UvTo, InverseLerp(placed.From, placed.To, at));
        };
        return Strip{from, to, uvAt(from), uvAt(to)};
    }

private:
    float _min;
    float _max;
    bool _flip;
    int _count = 1;
    float _tile = 0;
    std::array<float, 4> _edges = {};
    std::array<float, 4> _uvEdges = {};
    float _shownFrom;
    float _shownTo;
};

/// Equal to the last bit, as two results of the same arithmetic are.
template <class T>
bool SameBits(const T& a, const T& b) {
    // Stricter than ==, as zero and negative zero differ, which costs a rebuild at worst. Suits
    // only types without padding.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// In degrees anticlockwise from the right.
float AngleOf(FillOrigin origin) {
    // Looked up by the number of the FillOrigin value, so the entries must follow the order of
    // that enum.
    constexpr std::array<float, 4> Angles = {180, 0, 270, 90};
    return Angles[int(origin)];
}

} // namespace

/// A node's xy plane as it lies on the screen.
class DrawList::Plane {
public:
    // The z column is not needed, as each local point has z = 0. Projecting the other three once
    // makes each later point a sum of vectors instead of a matrix product.
    Plane(const Mat4& worldToScreen, const Mat4& localToWorld)
        : _right(Drop(worldToScreen * localToWorld[0])), _up(Drop(worldToScreen * localToWorld[1])),
          _origin(Drop(worldToScreen * localToWorld[3])) {}

    static Vec3 Drop(Vec4 projected) { return {projected.x, projected.y, projected.w}; }

    Vec3 At(Vec2 local) const { return _origin + _right * local.x + _up * local.y; }

    std::array<Vertex, 4> Corners(Rect local, Rect uv, std::uint32_t tint) const {
        return {{{At(local.Min), uv.Min, tint},
                 {At({local.Max.x, local.Min.y}), {uv.Max.x, uv.Min.y}, tint},
                 {At(local.Max), uv.Max, tint},
                 {At({local.Min.x, local.Max.y}), {uv.Min.x, uv.Max.y}, tint}}};
    }

private:
    Vec3 _right;
    Vec3 _up;
    Vec3 _origin;
};

// The call as the key, and the geometry it left as the value. Indices count from their shape's
// first vertex, so they can be copied to any place in a later list unchanged.
struct DrawList::Memo::Kept {
    struct Piece {
        Sprite Picture;
        int VertexCount;
        int IndexCount;
    };

    // The view and the clip belong to the key because they decide the vertices and which shapes
    // CloseShape drops. The mask does not, as Replay takes a fresh state.
    bool Holds(const Call& call, const Mat4& view, Rect clip) const {
        // What moves most often goes first.
        return Valid && SameBits(LocalToWorld, call.LocalToWorld) && SameBits(Local, call.Local) &&
               SameBits(View, view) && SameBits(Clip, clip) && (call.Picture ? Picture == *call.Picture : !Picture) &&
               Style == call.Style && Quads == call.Quads.data() && QuadCount == call.Quads.size();
    }

    bool Valid = false;
    /// Calls in a row that it did not hold.
    int Misses = 0;
    Mat4 View;
    Mat4 LocalToWorld;
    Rect Clip;
    Rect Local;
    Sprite Picture;
    SpriteStyle Style;
    const Quad* Quads = nullptr;
    std::size_t QuadCount = 0;
    /// Whether the call took a state for its shapes.
    bool Stated = false;
    std::vector<Piece> Pieces;
    std::vector<Vertex> Vertices;
    std::vector<std::uint16_t> Indices;
};

DrawList::Memo::Memo() = default;
DrawList::Memo::Memo(const Memo&) : Memo() {}
DrawList::Memo::Memo(Memo&&) noexcept = default;
DrawList::Memo::~Memo() = default;

DrawList::Memo& DrawList::Memo::operator=(const Memo& other) {
    if (this != &other)
        Forget();
    return *this;
}

DrawList::Memo& DrawList::Memo::operator=(Memo&&) noexcept = default;

// Only the flag is cleared, so Remember can reuse the buffers. It also writes the next call down
// at once, as it counts misses only while the note is valid.
void DrawList::Memo::Forget() {
    if (_kept)
        _kept->Valid = false;
}

void DrawList::Clear() {
    _worldToScreen = Mat4(1);
    _time = Time::UnscaledNow();
    _scopes.assign(1, {.Clip = {Vec2(0), Screen::Size()}});
    // Drops the slots that the frame just ended did not reach, and with them their hold on
    // sprites. After a frame of 8 shapes and one of 5, the last 3 go here and the other 5 stay to
    // be written over.
    _shapes.erase(_shapes.begin() + std::ptrdiff_t(_shapeCount), _shapes.end());
    _shapeCount = 0;
    _vertices.clear();
    _indices.clear();
    _states.clear();
    _statesTaken = 0;
    _masks.clear();
    _prefetches.clear();
}

Rect DrawList::ScreenBounds(const Mat4& localToWorld, Rect local) const {
    return Enclosing(Plane(_worldToScreen, localToWorld).Corners(local, {}, 0));
}

bool DrawList::MaySee(const Mat4& localToWorld, Rect local) const {
    return ScreenBounds(localToWorld, local).Overlaps(Clip());
}

void DrawList::AddSprite(const Mat4& localToWorld, const Sprite& sprite, Rect local, const SpriteStyle& style) {
    if (!sprite || style.Tint.A <= 0 || local.IsEmpty())
        return;
    const Plane plane(_worldToScreen, localToWorld);
    const bool isPlain =
        style.Mode == DrawMode::Simple && style.Fill.Method == FillMethod::None && !style.FlipX && !style.FlipY;
    // A plain quad is tested as it is closed; the others lie inside `local` and cost more to build.
    if (!isPlain && !Enclosing(plane.Corners(local, {}, 0)).Overlaps(Clip()))
        return;
    // A radial fill comes before the draw mode, so a sliced or tiled sprite with one is drawn as a
    // single stretched picture.
    if (style.Fill.Method == FillMethod::Radial)
        AddSector(plane, local, style);
    else if (isPlain)
        AddQuad(plane, local, WholeSprite, Packed(style.Tint));
    else
        AddGrid(plane, sprite, local, style);
    CloseShape(sprite, StateFor(style.Looks));
}

void DrawList::AddQuads(const Mat4& localToWorld, std::span<const Quad> quads, const Look& look, Color tint) {
    if (quads.empty() || tint.A <= 0)
        return;
    const Plane plane(_worldToScreen, localToWorld);
    // One state serves the whole call, while each quad becomes a shape of its own because it may
    // have its own sprite.
    const int state = StateFor(look);
    for (const Quad& quad : quads) {
        if (!quad.Picture)
            continue;
        AddQuad(plane, quad.Local, WholeSprite, Packed(quad.Tint * tint));
        CloseShape(quad.Picture, state);
    }
}

void DrawList::AddSprite(Memo& memo, const Mat4& localToWorld, const Sprite& sprite, Rect local,
                         const SpriteStyle& style) {
    const Call call{localToWorld, &sprite, local, style, {}};
    if (Replay(memo, call, style.Looks))
        return;
    const Mark before = Here();
    AddSprite(localToWorld, sprite, local, style);
    Remember(memo, call, before);
}

void DrawList::AddQuads(Memo& memo, const Mat4& localToWorld, std::span<const Quad> quads, const Look& look,
                        Color tint) {
    // Only the tint matters to the vertices here. The look is left out of the key and handed to
    // Replay, so a change of look alone still replays.
    const SpriteStyle style{.Tint = tint};
    const Call call{localToWorld, nullptr, {}, style, quads};
    if (Replay(memo, call, look))
        return;
    const Mark before = Here();
    AddQuads(localToWorld, quads, look, tint);
    Remember(memo, call, before);
}

bool DrawList::Replay(Memo& memo, const Call& call, const Look& look) {
    Memo::Kept* kept = memo._kept.get();
    if (!kept || !kept->Holds(call, _worldToScreen, Clip()))
        return false;
    kept->Misses = 0;
    // A state is taken just when the built call took one, so that the list of states comes out the
    // same either way. Without one there are no pieces, and the 0 goes unused.
    const int state = kept->Stated ? StateFor(look) : 0;
    int firstVertex = int(_vertices.size());
    int firstIndex = int(_indices.size());
    _vertices.insert(_vertices.end(), kept->Vertices.begin(), kept->Vertices.end());
    _indices.insert(_indices.end(), kept->Indices.begin(), kept->Indices.end());
    for (const Memo::Kept::Piece& piece : kept->Pieces) {
        PushShape(piece.Picture, state, firstVertex, piece.VertexCount, firstIndex, piece.IndexCount);
        firstVertex += piece.VertexCount;
        firstIndex += piece.IndexCount;
    }
    return true;
}

void DrawList::Remember(Memo& memo, const Call& call, const Mark& before) const {
    if (!memo._kept)
        memo._kept = std::make_unique<Memo::Kept>();
    Memo::Kept& kept = *memo._kept;
    // What changes in every frame, such as a falling sticker, is written down only now and then, in case it stops.
    constexpr int MissesBetweenNotes = 8;
    // The first call and the first miss after a hit are written at once. In a row of misses, those
    // that find the count at 0, 8 or 16 are written, and the rest leave the older note in place.
    if (kept.Valid && kept.Misses++ % MissesBetweenNotes != 0)
        return;
    kept.Valid = true;
    kept.View = _worldToScreen;
    kept.LocalToWorld = call.LocalToWorld;
    kept.Clip = Clip();
    kept.Local = call.Local;
    if (call.Picture)
        kept.Picture = *call.Picture;
    else
        kept.Picture = {};
    kept.Style = call.Style;
    kept.Quads = call.Quads.data();
    kept.QuadCount = call.Quads.size();
    kept.Stated = _statesTaken != before.StatesTaken;
    const std::span<const Shape> added = Shapes().subspan(before.Shapes);
    kept.Pieces.resize(added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        kept.Pieces[i].Picture = added[i].Picture;
        kept.Pieces[i].VertexCount = added[i].VertexCount;
        kept.Pieces[i].IndexCount = added[i].IndexCount;
    }
    kept.Vertices.assign(_vertices.begin() + std::ptrdiff_t(before.Vertices), _vertices.end());
    kept.Indices.assign(_indices.begin() + std::ptrdiff_t(before.Indices), _indices.end());
}

void DrawList::AddMesh(const Mat4& localToWorld, const Sprite& sprite, std::span<const MeshVertex> vertices,
                       std::span<const std::uint16_t> indices, const SpriteStyle& style, Faces faces) {
    if (!sprite || style.Tint.A <= 0)
        return;
    // Checked before anything is added, so a throw leaves the list as it was.
    if (std::ranges::any_of(indices, [&](std::size_t index) { return index >= vertices.size(); }))
        throw std::out_of_range("A mesh names a vertex that it does not have");

    const Mat4 toScreen = _worldToScreen * localToWorld;
    const std::size_t firstVertex = _vertices.size();
    const std::size_t firstIndex = _indices.size();
    for (const MeshVertex& vertex : vertices)
        _vertices.push_back({Plane::Drop(toScreen * Vec4(vertex.Position, 1)), glm::clamp(vertex.Uv, 0.0f, 1.0f),
                             Packed(vertex.Tint * style.Tint)});

    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](int which) { return _vertices[firstVertex + indices[i + which]].Position; };
        if (faces != Faces::Both) {
            // The triple product has the sign of the triangle's area on the screen while all three
            // z are above 0, and needs no division. The corners (0, 0, 1), (1, 0, 1) and (0, 1, 1)
            // give 1, a front. A triangle seen edge on gives 0 and counts as a back.
            const bool front = glm::dot(corner(0), glm::cross(corner(1) - corner(0), corner(2) - corner(0))) > 0;
            if (front != (faces == Faces::Front))
                continue;
        }
        _indices.insert(_indices.end(), indices.begin() + i, indices.begin() + i + 3);
    }

    // Vertices left over without a triangle would be claimed by the next CloseShape as part of its
    // own shape, so they are taken back.
    if (_indices.size() == firstIndex)
        _vertices.resize(firstVertex);
    else
        CloseShape(sprite, StateFor(style.Looks));
}

void DrawList::AddQuad(const Plane& plane, Rect local, Rect uv, std::uint32_t tint) {
    const std::array<Vertex, 4> corners = plane.Corners(local, uv, tint);
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

void DrawList::AddGrid(const Plane& plane, const Sprite& sprite, Rect local, const SpriteStyle& style) {
    const Cuts columns(0, sprite, local, style);
    const Cuts rows(1, sprite, local, style);
    const std::uint32_t tint = Packed(style.Tint);
    for (int row = 0; row < rows.Count(); ++row) {
        const std::optional<Strip> y = rows[row];
        for (int column = 0; y && column < columns.Count(); ++column)
            if (const std::optional<Strip> x = columns[column])
                AddQuad(plane, {{x->From, y->From}, {x->To, y->To}}, {{x->UvFrom, y->UvFrom}, {x->UvTo, y->UvTo}},
                        tint);
    }
}

// A fan about the centre, with a spoke at every eighth of a turn so that it meets each corner.
void DrawList::AddSector(const Plane& plane, Rect local, const SpriteStyle& style) {
    constexpr float SpokeDegrees = 45;
    const float sweep = 360 * Clamp01(style.Fill.Amount);
    if (sweep <= 0)
        return;
    const std::uint32_t tint = Packed(style.Tint);
    const auto addPoint = [&](Vec2 at) {
        const Vec2 uv(style.FlipX ? 1 - at.x : at.x, style.FlipY ? 1 - at.y : at.y);
        _vertices.push_back({plane.At(local.At(at)), uv, tint});
    };

    addPoint(Vec2(0.5f));
    // An amount of 0.3 sweeps 108 degrees, which takes 3 triangles with spokes at 0, 45, 90 and
    // 108. A full turn takes 8, with the last spoke on top of the first.
    const int triangles = int(std::ceil(sweep / SpokeDegrees));
    for (int spoke = 0; spoke <= triangles; ++spoke) {
        const float turned = std::min(spoke * SpokeDegrees, sweep);
        const float angle = Radians(AngleOf(style.Fill.Origin) + (style.Fill.Clockwise ? -turned : turned));
        const Vec2 direction(std::cos(angle), std::sin(angle));
        // Dividing by the longer part stretches the circle to a square: 45 degrees gives (0.71,
        // 0.71), then (1, 1), the corner itself.
        addPoint(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        if (spoke > 0)
            _indices.insert(_indices.end(), {0, std::uint16_t(spoke), std::uint16_t(spoke + 1)});
    }
}

void DrawList::PushShape(const Sprite& picture, int state, int firstVertex, int vertexCount, int firstIndex,
                         int indexCount) {
    if (_shapeCount == _shapes.size()) {
        _shapes.push_back({picture, state, firstVertex, vertexCount, firstIndex, indexCount});
    } else {
        // Member by member, since a whole Shape would be a copy of the sprite, counted in and out.
        Shape& shape = _shapes[_shapeCount];
        shape.Picture = picture;
        shape.State = state;
        shape.FirstVertex = firstVertex;
        shape.VertexCount = vertexCount;
        shape.FirstIndex = firstIndex;
        shape.IndexCount = indexCount;
    }
    ++_shapeCount;
}

int DrawList::StateFor(const Look& look) {
    // Counted even when the state is reused, because Remember asks whether a call came this far,
    // not whether the list of states grew.
    ++_statesTaken;
    const Scope& scope = _scopes.back();
    const State state{look, scope.Clip, scope.Mask, scope.ShapesMask};
    if (_states.empty() || _states.back() != state)
        _states.push_back(state);
    return int(_states.size()) - 1;
}

void DrawList::CloseShape(const Sprite& sprite, int state) {
    const std::span<const Shape> shapes = Shapes();
    // Shapes cover the buffers without gaps, so the end of the last one is where the new geometry
    // starts. Whoever appends geometry must close it or take it back before another shape is
    // begun.
    const int firstVertex = shapes.empty() ? 0 : shapes.back().FirstVertex + shapes.back().VertexCount;
    const int firstIndex = shapes.empty() ? 0 : shapes.back().FirstIndex + shapes.back().IndexCount;
    if (Enclosing(std::span(_vertices).subspan(firstVertex)).Overlaps(Clip())) {
        PushShape(sprite, state, firstVertex, int(_vertices.size()) - firstVertex, firstIndex,
                  int(_indices.size()) - firstIndex);
    } else {
        _vertices.resize(firstVertex);
        _indices.resize(firstIndex);
    }
}

void DrawList::PushClip(Rect screenPixels) {
    Scope scope = _scopes.back();
    scope.Clip = scope.Clip.Intersection(screenPixels);
    _scopes.push_back(scope);
}

void DrawList::PushMask(const Mat4& localToWorld, const Sprite& sprite, Rect local, const SpriteStyle& style,
                        MaskSide side) {
    BeginMask(side);
    AddSprite(localToWorld, sprite, local, style);
    EndMask();
}

// The scope made here marks what follows as the mask's own shape. EndMask turns the same scope
// into the one seen through the mask, and PopMask removes it.
void DrawList::BeginMask(MaskSide side) {
    _masks.push_back({Clip(), side, int(_shapeCount), 0});
    _scopes.push_back({Clip(), int(_masks.size()) - 1, true});
}

// Works on the last mask and the top scope, so clips pushed since BeginMask must be popped by now,
// and no other mask may be begun in between.
void DrawList::EndMask() {
    Mask& mask = _masks.back();
    Scope& scope = _scopes.back();
    mask.ShapeCount = int(_shapeCount) - mask.FirstShape;
    if (mask.ShapeCount == 0) {
        // A mask without shapes takes on the scope below, which changes nothing for an outside
        // mask; for an inside one the clip becomes a default Rect. The scope stays on the stack,
        // since PopMask will still pop it.
        scope = _scopes[_scopes.size() - 2];
        if (mask.Side == MaskSide::Inside)
            scope.Clip = {};
        _masks.pop_back();
        return;
    }

    const Shape& first = _shapes[mask.FirstShape];
    // Outside the shape things stay visible up to the old clip, so only an inside mask narrows the
    // bounds. The mask's vertices are the last in the buffer, hence the open-ended subspan.
    if (mask.Side == MaskSide::Inside)
        mask.Bounds = mask.Bounds.Intersection(Enclosing(std::span(_vertices).subspan(first.FirstVertex)));
    scope.Clip = mask.Bounds;
    scope.ShapesMask = false;

    // Sprites in a row often stand behind the same mask, and the renderer can tell only a few apart in one place.
    if (scope.Mask > 0 && HaveSameShape(_masks[scope.Mask - 1], mask)) {
        // Vertices, indices and shapes go back together to where the mask began, which keeps the
        // buffers free of gaps. The scope then points at the mask before.
        _vertices.resize(first.FirstVertex);
        _indices.resize(first.FirstIndex);
        _shapeCount = mask.FirstShape;
        _masks.pop_back();
        --scope.Mask;
    }
}

bool DrawList::HaveSameShape(const Mask& a, const Mask& b) const {
    const auto same = [this](const Shape& one, const Shape& other) {
        return one.Picture == other.Picture && std::ranges::equal(VerticesOf(one), VerticesOf(other));
    };
    return a.Side == b.Side && a.Bounds == b.Bounds &&
           std::ranges::equal(Shapes().subspan(a.FirstShape, a.ShapeCount),
                              Shapes().subspan(b.FirstShape, b.ShapeCount), same);
}

int DrawList::DrawCalls() const {
    RunPlanner planner;
    return !_masks.empty() + int(planner.Plan(*this).size());
}

Rect DrawList::BoundsOf(const Shape& shape) const {
    return Enclosing(VerticesOf(shape));
}

std::span<const DrawList::Vertex> DrawList::VerticesOf(const Shape& shape) const {
    return std::span(_vertices).subspan(shape.FirstVertex, shape.VertexCount);
}

std::span<const std::uint16_t> DrawList::IndicesOf(const Shape& shape) const {
    return std::span(_indices).subspan(shape.FirstIndex, shape.IndexCount);
}

} // namespace engine
