#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawRuns.h"
#include "engine/render/backend/Atlas.h"

namespace engine {

/// What the shader is told at each corner; see Shaders.cpp. Only the first four members differ within a shape.
struct ShadedVertex {
    Vec3 Position;
    /// Array coordinates, with the point's place in the sprite as the fourth part of each.
    Vec4 Image;
    Vec4 Field;
    Vec4 Tint;
    /// Logical pixels: left, bottom, right, top.
    Vec4 Clip;
    Vec4 MainColor;
    Vec4 OutlineColor;
    /// Pixels to a unit of the field; then the field's values at the silhouette, where the outline starts, and where it
    /// ends.
    Vec4 Edge;
    /// The step towards the light in the field's coordinates, the shine, and the finish.
    Vec4 Surface;
    /// Inversion, saturation, flash, and 0 for additive or 1 for covering.
    Vec4 Grade;
    /// Whether the artwork gives the colour, whether it gives the alpha, whether the field does, and the mask's bias.
    Vec4 Sources;
    /// The weight of each mask channel: in the coverage that is read, or in what is written while masks are drawn.
    Vec4 Mask;
};

/// A draw list as triangles for the shader.
class Batch {
public:
    /// A range of the indices.
    struct Call {
        std::size_t Begin = 0;
        std::size_t End = 0;
        /// Of ShaderParts.
        std::uint8_t Parts = ShaderParts::All;

        bool operator==(const Call&) const = default;
    };

    /// `pixelScale` is device pixels to a logical one. The atlases load what is needed.
    void Build(const DrawList& list, float pixelScale, Atlas& images, Atlas& fields);

    std::vector<ShadedVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    /// Empty when there are no masks.
    Call MaskCall;
    std::vector<Call> Calls;

private:
    struct Footprint {
        /// Device pixels along the sprite's longer side.
        float ShownSide = 1;
        /// Of unit length in the sprite's own space, as a step in its uv.
        Vec2 TowardsLight;
        std::optional<int> ImageTicket;
        std::optional<int> FieldTicket;
    };

    static Footprint Measure(const DrawList& list, const DrawList::Shape& shape, float pixelScale);
    /// A quad of a shape, and how its uv reaches the screen. Only a parallelogram whose corners are the corners of its
    /// rectangle of uv, all of one tint and depth, maps them in one affine way, which a smaller quad can follow
    /// exactly.
    struct QuadMap {
        explicit QuadMap(std::span<const DrawList::Vertex> quad);

        Vec3 PositionOf(Vec2 uv) const;
        /// Only for an upright quad.
        Rect ScreenOf(Rect uv) const;
        Rect UvOf(Rect screen) const;
        /// Its corners cut down to the part of it within `keep`, in uv; false when nothing is left.
        bool Trim(Rect keep, std::span<DrawList::Vertex, 4> trimmed) const;

        std::span<const DrawList::Vertex> Corners;
        Rect Uv;
        bool Affine;
        /// Its sides run along the screen's.
        bool Upright;

    private:
        glm::mat2 _screen;
        glm::mat2 _uv;
    };
    /// The part of the screen that an opaque quad paints over whatever shapes come before it.
    struct Cover {
        Rect Screen;
        std::size_t Shape;
    };

    /// Finds the covers, and hides what lies wholly under one.
    void FindCovers(const DrawList& list, const Atlas& images);
    static bool Within(const Rect& inner, const Rect& outer);
    /// Two rectangles side by side with a side in common as one.
    static std::optional<Rect> Joined(const Rect& a, const Rect& b);
    /// The part of the quad of a shape, in its uv, that is inside the clip and that no later cover hides, as far as a
    /// rectangle can tell it.
    Rect Uncovered(const QuadMap& quad, std::size_t index, const Rect& clip) const;
    void AssignChannels(std::span<const DrawList::Mask> masks);
    void Add(const DrawList& list, std::size_t index, const Atlas& images, const Atlas& fields);

    std::vector<Footprint> _footprints;
    std::vector<bool> _hidden;
    std::vector<Cover> _covers;
    std::vector<Rect> _pieces;
    std::vector<int> _channels;
    RunPlanner _planner;
};

} // namespace engine
