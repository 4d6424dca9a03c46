/*
 * Builds small convex polygons round points and measures the gap between two of them. Enclose
 * makes the exact hull in two halves, then removes sides by pushing corners outwards, so the
 * result still holds all the points. Separation relies on the winding this produces, because the
 * sign of Cross tells outside from inside.
 */
#include "bake/art/Geometry.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <ranges>
#include <utility>

namespace bake {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();

float Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

// Adds one chain of the hull, from points that must be sorted and not empty. `start` protects the
// chain already there, and `<= 0` also drops repeated points and those on a straight line. The
// last point is removed because the other chain begins with it.
void AppendHalfHull(Polygon& hull, const auto& sorted) {
    const size_t start = hull.size();
    for (const Point& point : sorted) {
        while (hull.size() >= start + 2 && Cross(hull.back() - hull[hull.size() - 2], point - hull.back()) <= 0) {
            hull.pop_back();
        }
        hull.push_back(point);
    }
    hull.pop_back();
}

// Drops the side that adds the least area when its two neighbours are extended until they meet.
void DropCheapestSide(Polygon& hull) {
    const size_t count = hull.size();
    float leastArea = Infinity;
    size_t cheapest = 0;
    Point meeting = hull[0];
    for (size_t i = 0; i < count; ++i) {
        const Point before = hull[i] - hull[(i + count - 1) % count];
        const Point side = hull[(i + 1) % count] - hull[i];
        const Point after = hull[(i + 2) % count] - hull[(i + 1) % count];
        // The neighbours meet beyond this side only if they turn by less than 180 degrees in
        // total. With five or more corners some side always qualifies, but a rectangle has none,
        // so Enclose needs `corners` to be at least 4.
        if (Cross(before, after) <= 0)
            continue;
        const Point extension = before * (Cross(side, after) / Cross(before, after));
        // This is twice the triangle's area, which is enough for comparing.
        if (const float area = Cross(extension, side); area < leastArea) {
            leastArea = area;
            cheapest = i;
            meeting = hull[i] + extension;
        }
    }
    // The meeting point replaces the side's first corner and the second is erased, so each call
    // removes exactly one.
    hull[cheapest] = meeting;
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>((cheapest + 1) % count));
}

// For each side, finds how far outside it the nearest point of the other polygon lies, and keeps
// the largest. Neighbouring corners must differ, or normalising the side would divide by zero.
float GapBeyondSides(const Polygon& polygon, const Polygon& other) {
    float widest = -Infinity;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point side = glm::normalize(polygon[(i + 1) % polygon.size()] - polygon[i]);
        float gap = Infinity;
        for (const Point& point : other)
            gap = std::min(gap, Cross(point - polygon[i], side));
        widest = std::max(widest, gap);
    }
    return widest;
}

} // namespace

Box BoundsOf(const Polygon& points) {
    // Inverted at first, so the first point sets both corners, and no points at all leave a box
    // that IsValid rejects.
    Box box{Point(Infinity), Point(-Infinity)};
    for (const Point& point : points)
        box = {glm::min(box.Min, point), glm::max(box.Max, point)};
    return box;
}

Polygon Enclose(Polygon points, size_t corners) {
    std::ranges::sort(points, {}, [](Point point) { return std::pair(point.x, point.y); });
    Polygon hull;
    AppendHalfHull(hull, points);
    AppendHalfHull(hull, std::views::reverse(points));
    while (hull.size() > corners)
        DropCheapestSide(hull);
    return hull;
}

// Both polygons' sides must be tried, as the best parting side may belong to either. Corner to
// corner the result is below the true distance: squares from 0 to 1 and from 3 to 4 on both axes
// give 2, not 2.83.
float Separation(const Polygon& first, const Polygon& second) {
    return std::max(GapBeyondSides(first, second), GapBeyondSides(second, first));
}

} // namespace bake
