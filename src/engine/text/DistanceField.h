#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

/// The signed distance to the edge of a grey coverage image, at one in `step` of its pixels each way: a half on the
/// edge, 1 at `spread` of the result's pixels inside, and 0 as far outside. It takes time in proportion to the area.
Bitmap DistanceField(const Bitmap& coverage, int step, float spread);

} // namespace engine
