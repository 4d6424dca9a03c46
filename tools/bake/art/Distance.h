#pragma once

#include "bake/art/Image.h"

namespace bake {

// The exact distance from each pixel to the nearest set one, in linear time; huge when none is set.
Plane DistanceTo(const Mask& mask);
// The distance to the mask's edge: positive inside, negative outside.
Plane SignedDistance(const Mask& mask);
// The anti-aliased coverage of everything whose distance is at most the radius.
Plane Within(const Plane& distance, float radius);

} // namespace bake
