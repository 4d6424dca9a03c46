#pragma once

#include <concepts>
#include <optional>

#include "engine/render/Drawable.h"
#include "engine/render/Sheet.h"

namespace engine {

/// A small sheet in the world that can be bent, such as a label that peels or a pack that tears. BentImage is the
/// same in a canvas.
class MeshRenderer final : public Drawable {
public:
    using Backing = SheetBacking;

    /// Lays a flat grid over `area`; `uv` is the part of the sprite that it shows.
    MeshRenderer& SetGrid(Rect area, Vec2i cells, Rect uv = {Vec2(0), Vec2(1)});
    /// Shows a sprite, flat, at its own size.
    MeshRenderer& SetGrid(Sprite sprite, Vec2i cells);

    /// Calls `bend(MeshVertex&)` on each vertex of the flat grid, to move or shade it.
    template <std::invocable<MeshVertex&> Bend>
    void Deform(Bend bend) {
        _sheet.Deform(bend);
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
    Sprite _sprite;
    Color _color;
    Sheet _sheet;
};

} // namespace engine
