#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteStyle.h"

namespace engine {

/// A corner of a mesh. Uv runs from the sprite's bottom left (0, 0) to its top right (1, 1), and no further.
struct MeshVertex {
    Vec3 Position;
    Vec2 Uv;
    Color Tint;
};

/// Which triangles of a mesh are drawn. The front is the side from which the corners run anticlockwise.
enum class Faces { Both, Front, Back };

/// Which side of a mask's shape stays visible.
enum class MaskSide { Inside, Outside };

/// What a frame looks like: shapes on the logical screen, back to front. It needs no GPU, keeps its sprites alive, and
/// reuses its memory from frame to frame. What is transparent, clipped away or off the screen is left out.
class DrawList {
public:
    static constexpr int NoMask = -1;

    struct Vertex {
        /// Logical pixels times the third part, which is 1 unless the camera has perspective.
        Vec3 Position;
        Vec2 Uv;
        /// RGBA, red in the lowest byte.
        std::uint32_t Tint;

        bool operator==(const Vertex&) const = default;
    };

    /// Geometry that shares a sprite and a state. Without indices, each four vertices go round a quad.
    struct Shape {
        Sprite Picture;
        int State;
        int FirstVertex;
        int VertexCount;
        int FirstIndex;
        int IndexCount;
    };

    struct State {
        Look Looks;
        Rect Clip;
        int Mask;
        /// The shape is part of that mask, rather than seen through it.
        bool ShapesMask;

        bool operator==(const State&) const = default;
    };

    struct Mask {
        Rect Bounds;
        MaskSide Side;
        int FirstShape;
        int ShapeCount;
    };

    DrawList() { Clear(); }

    /// Starts a frame of the screen's present size, with the world in screen pixels.
    void Clear();
    /// How the world of what follows reaches the screen; see Camera::WorldToScreenMatrix.
    void SetView(const Mat4& worldToScreen) { _worldToScreen = worldToScreen; }
    /// The upright screen rectangle round a local one, under the present view.
    Rect ScreenBounds(const Mat4& localToWorld, Rect local) const;
    /// Whether anything drawn inside this local rectangle could be seen now. What could not is left out anyway, so a
    /// drawable of many pieces may test their bounds first and skip building them.
    bool MaySee(const Mat4& localToWorld, Rect local) const;

    void AddSprite(const Mat4& localToWorld, const Sprite& sprite, Rect local, const SpriteStyle& style = {});
    /// Three indices to a triangle. Of the style, only the tint and the look count.
    void AddMesh(const Mat4& localToWorld, const Sprite& sprite, std::span<const MeshVertex> vertices,
                 std::span<const std::uint16_t> indices, const SpriteStyle& style = {}, Faces faces = Faces::Both);

    /// One of many stretched sprites in a plane.
    struct Quad {
        Sprite Picture;
        Rect Local;
        Color Tint;
    };
    /// The cheap way to draw many sprites with one look, such as the letters of a text.
    void AddQuads(const Mat4& localToWorld, std::span<const Quad> quads, const Look& look, Color tint = {});

    /// What one call of AddSprite or AddQuads left in a list, kept by the caller. The same call in a later frame, under
    /// the same view and clip, copies that instead of building it again, which is most of what a still screen costs.
    /// A copy remembers nothing.
    class Memo {
    public:
        Memo();
        Memo(const Memo&);
        Memo(Memo&&) noexcept;
        Memo& operator=(const Memo&);
        Memo& operator=(Memo&&) noexcept;
        ~Memo();

        /// Quads are told apart only by where they lie, so whoever changes them in place calls this.
        void Forget();

    private:
        friend class DrawList;
        struct Kept;

        std::unique_ptr<Kept> _kept;
    };
    void AddSprite(Memo& memo, const Mat4& localToWorld, const Sprite& sprite, Rect local,
                   const SpriteStyle& style = {});
    void AddQuads(Memo& memo, const Mat4& localToWorld, std::span<const Quad> quads, const Look& look, Color tint = {});

    /// Until it is popped, only what lies in this rectangle of the screen, and in those pushed before, is seen.
    void PushClip(Rect screenPixels);
    void PopClip() { _scopes.pop_back(); }
    Rect Clip() const { return _scopes.back().Clip; }

    /// Until it is popped, things are seen only where this sprite is opaque. The sprite itself is not drawn.
    /// Inside another mask, the outer one counts as its bounding rectangle.
    void PushMask(const Mat4& localToWorld, const Sprite& sprite, Rect local, const SpriteStyle& style = {},
                  MaskSide side = MaskSide::Inside);
    /// The same for a mask of many sprites: all that is added between these two calls is its shape.
    void BeginMask(MaskSide side = MaskSide::Inside);
    void EndMask();
    void PopMask() { _scopes.pop_back(); }

    /// Closes the clips and masks that a drawable left open when it threw.
    void PopAll() { _scopes.resize(1); }

    /// See Sprite::Prefetch.
    void Prefetch(const Sprite& sprite) { _prefetches.push_back(sprite); }
    std::span<const Sprite> Prefetches() const { return _prefetches; }

    /// What the renderer needs for it: one for all the masks, and one for each DrawRun. Never more than ten.
    int DrawCalls() const;

    Vec2 ScreenSize() const { return _scopes.front().Clip.Max; }
    /// Seconds, for the looks that shimmer.
    double Time() const { return _time; }
    std::span<const Shape> Shapes() const { return std::span(_shapes).first(_shapeCount); }
    std::span<const Vertex> VerticesOf(const Shape& shape) const;
    /// On the screen, before clipping.
    Rect BoundsOf(const Shape& shape) const;
    /// Counted from the shape's first vertex.
    std::span<const std::uint16_t> IndicesOf(const Shape& shape) const;
    const State& StateOf(const Shape& shape) const { return _states[shape.State]; }
    std::span<const Mask> Masks() const { return _masks; }

private:
    struct Scope {
        Rect Clip;
        int Mask = NoMask;
        bool ShapesMask = false;
    };
    class Plane;
    /// The arguments of a call that a memo may hold.
    struct Call {
        const Mat4& LocalToWorld;
        /// Null for quads.
        const Sprite* Picture;
        Rect Local;
        const SpriteStyle& Style;
        std::span<const Quad> Quads;
    };
    /// How far the list had come before a call.
    struct Mark {
        std::size_t Shapes;
        std::size_t Vertices;
        std::size_t Indices;
        int StatesTaken;
    };

    void AddGrid(const Plane& plane, const Sprite& sprite, Rect local, const SpriteStyle& style);
    void AddSector(const Plane& plane, Rect local, const SpriteStyle& style);
    void AddQuad(const Plane& plane, Rect local, Rect uv, std::uint32_t tint);
    int StateFor(const Look& look);
    /// Adds what the memo holds for this call, if it holds it.
    bool Replay(Memo& memo, const Call& call, const Look& look);
    void Remember(Memo& memo, const Call& call, const Mark& before) const;
    Mark Here() const { return {_shapeCount, _vertices.size(), _indices.size(), _statesTaken}; }
    /// Writes over a slot of the last frame's where there is one, which costs nothing for the same sprite.
    void PushShape(const Sprite& picture, int state, int firstVertex, int vertexCount, int firstIndex, int indexCount);
    /// Makes a shape of the vertices and indices added since the last one, or drops them when none can be seen.
    void CloseShape(const Sprite& sprite, int state);
    bool HaveSameShape(const Mask& a, const Mask& b) const;

    Mat4 _worldToScreen;
    double _time = 0;
    std::vector<Scope> _scopes;
    std::vector<Shape> _shapes;
    /// Those beyond are the last frame's, kept for this one to write over.
    std::size_t _shapeCount = 0;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<State> _states;
    /// How often StateFor was called in this frame.
    int _statesTaken = 0;
    std::vector<Mask> _masks;
    std::vector<Sprite> _prefetches;
};

} // namespace engine
