#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace bake {

using Point = glm::vec2;
using Polygon = std::vector<Point>;

// An upright rectangle; y points down, as in SVG.
struct Box {
    Point Min{0};
    Point Max{0};

    static Box Around(Point centre, Point size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Point Size() const { return Max - Min; }
    Point Centre() const { return (Min + Max) / 2.0f; }
    float LongerSide() const { return glm::max(Size().x, Size().y); }
    bool IsValid() const { return Min.x <= Max.x && Min.y <= Max.y; }
    bool Contains(Point point) const { return glm::clamp(point, Min, Max) == point; }
    Box Grown(Point margin) const { return {Min - margin, Max + margin}; }
    // Not valid when the two do not meet.
    Box Clipped(const Box& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
};

Box BoundsOf(const Polygon& points);
// A tight convex polygon of at most that many corners round all the points, counter-clockwise when y points up.
Polygon Enclose(Polygon points, size_t corners);
// The gap between two convex polygons along the side that parts them best; negative when they overlap.
float Separation(const Polygon& first, const Polygon& second);

} // namespace bake
