#pragma once

#include "engine/base/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class DrawList;

/// What a graphic takes over from the nodes above it.
struct Shading {
    float Alpha = 1;
    float Saturation = 1;
};

/// What a canvas draws in a node's rectangle. A node has at most one.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// Whether touches stop here instead of reaching what lies behind.
    bool BlocksTouches = false;
    /// Whether it draws anything as it is set now, which a group that catches touches asks.
    virtual bool Shows() const { return GetColor().A > 0; }

    virtual void Draw(DrawList& list, const Mat4& localToWorld, Rect area, Shading shading) = 0;
    /// The length that it would like on an axis; below 0 when it does not mind.
    virtual float Measure(int /*axis*/) { return -1; }

    void OnCreate() override { RectOf(*this); }

private:
    Color _color;
};

} // namespace engine
