#pragma once

#include <optional>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// How a line or a trail looks. Width and colour change evenly from its start to its end.
struct RibbonStyle {
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    Color StartColor;
    Color EndColor;
    /// Its x runs along the line. Without one the line is plain, with round ends.
    Sprite Picture;
    /// Repeats the picture in its own proportions, as for a rope, instead of stretching it.
    bool Tiled = false;
    Look Looks;

    bool operator==(const RibbonStyle&) const = default;
};

/// Builds a band along a path, flat in the local xy plane. It keeps its memory from one use to the next.
class Ribbon {
public:
    void Draw(DrawList& list, const Mat4& localToWorld, std::span<const Vec3> path, const RibbonStyle& style);

private:
    /// A cut across the band.
    struct Rib {
        Vec3 Centre;
        /// From the centre to the left edge.
        Vec3 Reach;
        Color Tint;
        float Distance;
    };

    void FindRibs(std::span<const Vec3> path, const RibbonStyle& style, float widening);
    void AddPiece(const Rib& from, const Rib& to, float uFrom, float uTo);
    void AddTiles(const Rib& from, const Rib& to, float tile);
    static Rib CapOf(Rib end, float direction);

    /// What the band was last built for: a rope at rest draws the same band frame after frame.
    std::vector<Vec3> _builtPath;
    std::optional<RibbonStyle> _builtStyle;
    std::vector<Rib> _ribs;
    std::vector<MeshVertex> _vertices;
    std::vector<std::uint16_t> _indices;
};

} // namespace engine
