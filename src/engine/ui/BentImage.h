#pragma once

#include <concepts>
#include <optional>

#include "engine/render/Sheet.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite in a canvas that can be bent, such as a label that peels onto a page: MeshRenderer's sheet among the
/// windows. The grid is laid in the node's own units and stays as laid when the rectangle changes.
class BentImage final : public Graphic {
public:
    /// Lays a flat grid over `area`, about the pivot; `uv` is the part of the sprite that it shows.
    BentImage& SetGrid(Rect area, Vec2i cells, Rect uv = {Vec2(0), Vec2(1)});

    template <std::invocable<MeshVertex&> Bend>
    void Deform(Bend bend) {
        _sheet.Deform(bend);
    }

    const Sprite& GetSprite() const { return _sprite; }
    BentImage& SetSprite(Sprite sprite);

    Look Looks;
    /// Without one, the front shows through mirrored.
    std::optional<SheetBacking> Back;

    void Draw(DrawList& list, const Mat4& localToWorld, Rect area, Shading shading) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BentImage>(*this); }

private:
    Sprite _sprite;
    Sheet _sheet;
};

} // namespace engine
