#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Ribbon.h"

namespace engine {

/// A line through points.
class LineRenderer final : public Drawable {
public:
    std::vector<Vec3> Points;
    /// Whether the points and widths are in the world's units rather than the node's.
    bool UseWorldSpace = true;
    RibbonStyle Style;

    LineRenderer& SetWidth(float width);
    Color GetColor() const { return Style.StartColor; }
    LineRenderer& SetColor(Color color);

    void Draw(DrawList& list) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<LineRenderer>(*this); }

private:
    Ribbon _ribbon;
};

} // namespace engine
