#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"

/// A full board's worth of bodies falling into a well. The floor benchmark and the engine's use the same ones.
namespace bench::Pile {

inline constexpr int BodyCount = 40;
inline constexpr float Gravity = -20.0f;
inline constexpr float Friction = 0.4f;
inline constexpr float AngularDamping = 0.05f;
/// One iteration of a benchmark is one frame. After this many the pile would soon sleep, so it is dropped again.
inline constexpr int FramesPerDrop = 240;

inline const engine::Rect Walls[] = {{{-8, -2}, {8, 0}}, {{-8, 0}, {-6, 60}}, {{6, 0}, {8, 60}}};

/// The seventh level's rope, tied across the well this far above its floor: Board/Obstacles drops its pile onto the
/// rope from as high above it as Board/Full drops its own onto the board's floor.
inline constexpr float RopeHeight = 5.1f;

/// The rope at rest, from wall to wall, sagging as far in the middle as the game's does.
inline std::vector<engine::Vec2> RopePoints() {
    constexpr int Segments = 20;
    constexpr float HalfSpan = 5.96f;
    constexpr float Sag = 0.59f;
    std::vector<engine::Vec2> points;
    for (int k = 0; k <= Segments; ++k) {
        const float x = HalfSpan * (2.0f * k / Segments - 1);
        points.emplace_back(x, RopeHeight - Sag * (1 - x * x / (HalfSpan * HalfSpan)));
    }
    return points;
}

struct Body {
    engine::Vec2 Position;
    /// Degrees a second.
    float Spin = 0;
    std::vector<engine::Vec2> Outline;
};

inline std::vector<Body> Bodies() {
    constexpr int Columns = 5;
    constexpr int Corners = 8;
    constexpr float Spacing = 2.2f;
    engine::Random random(1);
    std::vector<Body> bodies(BodyCount);
    for (int i = 0; Body & body : bodies) {
        body.Position =
            engine::Vec2(i % Columns - Columns / 2, 1 + i / Columns) * Spacing + random.InsideUnitCircle() * 0.1f;
        body.Spin = random.Range(-250.0f, 250.0f);
        const engine::Vec2 radii(random.Range(0.8f, 1.0f), random.Range(0.6f, 1.0f));
        for (int corner = 0; corner < Corners; ++corner) {
            const float angle = 2 * engine::Pi * corner / Corners;
            body.Outline.push_back(radii * engine::Vec2(std::cos(angle), std::sin(angle)));
        }
        ++i;
    }
    return bodies;
}

} // namespace bench::Pile
