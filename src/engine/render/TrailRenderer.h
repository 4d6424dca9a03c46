#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Ribbon.h"

namespace engine {

/// A streak that its node leaves in the world. The style's start is at the node.
class TrailRenderer final : public Drawable {
public:
    RibbonStyle Style = {.StartWidth = 0.2f, .EndWidth = 0, .EndColor = Color::White().WithAlpha(0)};
    /// Seconds of game time that a point lasts.
    float Lifetime = 0.3f;
    /// World units that the node must move to leave another point.
    float MinPointDistance = 0.05f;
    /// While false, what there is fades and nothing is added.
    bool Emitting = true;

    void Clear();
    /// Newest first.
    std::span<const Vec3> Points() const { return _points; }

    void LateUpdate() override;
    void Draw(DrawList& list) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TrailRenderer>(*this); }

private:
    void Shorten();

    std::vector<Vec3> _points;
    /// When each point was left.
    std::vector<double> _times;
    Ribbon _ribbon;
};

} // namespace engine
