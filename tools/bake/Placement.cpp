/*
 * Maps a drawing from figure space, where its centre is the origin and its longer side is 1, into
 * the scene. Hull, Covers and Transform share one order: flip and scale, turn, then move to the
 * centre. They must change together, or the layout would no longer match what is drawn.
 */
#include "bake/Placement.h"

#include <cmath>
#include <fmt/format.h>
#include <glm/trigonometric.hpp>

namespace bake {
namespace {

Point Turned(Point point, float degrees) {
    if (degrees == 0)
        return point;
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    // As y grows downwards, this turns clockwise: (1, 0) by 90 degrees becomes (0, 1), which is
    // below.
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

Point Scale(const Placement& placement) {
    return {placement.Flip ? -placement.Size : placement.Size, placement.Size};
}

} // namespace

Polygon Placement::Hull() const {
    const Figure& figure = Drawing->Figure;
    Polygon hull(figure.Hull.begin(), figure.Hull.begin() + figure.HullSize);
    for (Point& corner : hull)
        corner = Centre() + Turned(corner * Scale(*this), Turn);
    // Mirroring reverses the direction in which the corners run, and this restores it.
    if (Flip)
        std::ranges::reverse(hull);
    return hull;
}

bool Placement::Covers(Point point) const {
    // Undoes the steps of Hull in the opposite order: move back, turn back, then divide by the
    // scale.
    return Drawing->Figure.Covers(Turned(point - Centre(), -Turn) / Scale(*this));
}

std::string Placement::Transform() const {
    return fmt::format("translate({} {}) rotate({}) scale({} {})", Centre().x, Centre().y, Turn, Scale(*this).x, Size);
}

std::string Placement::ToSvg() const {
    const Box& bounds = Drawing->Figure.Bounds;
    // SVG applies the rightmost step first, so the drawing is centred, then shrunk to a longer
    // side of 1, then placed.
    return fmt::format(R"svg(<g transform="{} scale({}) translate({} {})">{}</g>)svg", Transform(),
                       1 / bounds.LongerSide(), -bounds.Centre().x, -bounds.Centre().y, Drawing->Elements);
}

} // namespace bake
