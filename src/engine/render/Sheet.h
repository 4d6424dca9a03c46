#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// What a bent sheet shows from behind.
struct SheetBacking {
    /// Without one, the front's silhouette.
    Sprite Picture;
    Color Tint;
    /// True for a sheet that curls towards the viewer.
    bool OverFront = true;
};

/// A sprite on a grid of vertices that can be bent, such as a label that peels: the flat grid, and the bent copy that
/// is drawn. There is no depth test: one side is drawn wholly over the other, which is right for a sheet with a single
/// fold. Laying it allocates; bending and drawing it do not.
class Sheet {
public:
    /// Lays a flat grid over `area`; `uv` is the part of the sprite that it shows.
    void Lay(Rect area, Vec2i cells, Rect uv = {Vec2(0), Vec2(1)});

    /// Calls `bend(MeshVertex&)` on each vertex of the flat grid, to move or shade it.
    template <std::invocable<MeshVertex&> Bend>
    void Deform(Bend bend) {
        _bent = _flat;
        for (MeshVertex& vertex : _bent)
            bend(vertex);
    }

    /// Without a backing, the front shows through mirrored.
    void Draw(DrawList& list, const Mat4& localToWorld, const Sprite& sprite, const SpriteStyle& style,
              const std::optional<SheetBacking>& back) const;

private:
    void DrawBack(DrawList& list, const Mat4& localToWorld, const Sprite& sprite, Color tint,
                  const SheetBacking& back) const;

    std::vector<MeshVertex> _flat;
    std::vector<MeshVertex> _bent;
    std::vector<std::uint16_t> _indices;
};

} // namespace engine
