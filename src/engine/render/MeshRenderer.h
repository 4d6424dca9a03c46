#pragma once

#include <concepts>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

namespace engine {

/// A small sheet that can be bent, such as a label that peels or a pack that tears: a sprite on a grid of vertices.
/// There is no depth test: one side is drawn wholly over the other, which is right for a sheet with a single fold.
class MeshRenderer final : public Drawable {
public:
    /// What is seen from behind.
    struct Backing {
        /// Without one, the front's silhouette.
        Sprite Picture;
        Color Tint;
        /// True for a sheet that curls towards the viewer.
        bool OverFront = true;
    };

    /// Lays a flat grid over `area`; `uv` is the part of the sprite that it shows.
    MeshRenderer& SetGrid(Rect area, Vec2i cells, Rect uv = {Vec2(0), Vec2(1)});
    /// Shows a sprite, flat, at its own size.
    MeshRenderer& SetGrid(Sprite sprite, Vec2i cells);

    /// Calls `bend(MeshVertex&)` on each vertex of the flat grid, to move or shade it.
    template <std::invocable<MeshVertex&> Bend>
    void Deform(Bend bend) {
        _bent = _flat;
        for (MeshVertex& vertex : _bent)
            bend(vertex);
    }

    const Sprite& GetSprite() const { return _sprite; }
    MeshRenderer& SetSprite(Sprite sprite);
    Color GetColor() const { return _color; }
    MeshRenderer& SetColor(Color color);

    Look Looks;
    /// Without one, the front shows through mirrored.
    std::optional<Backing> Back;

    void Draw(DrawList& list) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }

private:
    void DrawBack(DrawList& list) const;

    Sprite _sprite;
    Color _color;
    std::vector<MeshVertex> _flat;
    std::vector<MeshVertex> _bent;
    std::vector<std::uint16_t> _indices;
};

} // namespace engine
