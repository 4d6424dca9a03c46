#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Signal.h"

namespace engine {

class Collider;

/// The 2D world in the x-y plane; z plays no part. It is tuned for things from 0.1 to 10 units across.
namespace Physics {

/// One bit for each node layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << (layer & 31);
}

/// Units a second squared; 9.81 downwards until it is set.
Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// All layers collide until told otherwise.
void SetLayersCollide(int layerA, int layerB, bool collide);

/// The colliders, triggers included, that hold a point or reach into a circle; the newest first.
std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask mask = AllLayers);
std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask mask = AllLayers);

/// Raised before each step of Time::FixedStep.
Signal<>& OnStep();

/// For the frame loop: takes the steps that are due, and places the bodies' nodes between the last two.
void Advance(float seconds);

} // namespace Physics
} // namespace engine
