/*
 * Measures the node's rectangle against a minimum size and a fixed ratio of width to height,
 * reports the verdict as a status line that is also logged, and computes a size that meets both
 * demands. Neither method changes the rectangle.
 */
#include "game/sdk/rii/RiiBoxResizer.h"

#include "engine/base/Numeric.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

constexpr float AspectTolerance = 0.01f;
constexpr std::string_view Tag = "[RiiBoxResizer]";

} // namespace

void RiiBoxResizer::Recalculate() {
    const RectTransform* rect = Node().Find<RectTransform>();
    if (!rect) {
        status = "RectTransform not found";
        return;
    }
    const Vec2 size = rect->Size();
    // A rectangle without height gets aspect 0 instead of a division by zero.
    currentAspect = size.y == 0 ? 0 : size.x / size.y;
    const bool shapely = !keepAspectRatio || std::abs(currentAspect - AspectRatio) <= AspectTolerance;
    status =
        fmt::format("Required ≥ {}×{} px | Current {}×{} px | Aspect {:.3f} ({}) | {}", MinWidth, MinHeight,
                    static_cast<int>(std::nearbyint(size.x)), static_cast<int>(std::nearbyint(size.y)), currentAspect,
                    shapely ? "OK" : "WRONG", size.x >= MinWidth && size.y >= MinHeight ? "SIZE OK" : "TOO SMALL");
    YebKitDebug::Log(fmt::format("{} {}", Tag, status));
}

Vec2 RiiBoxResizer::GetTargetSize(Vec2 current) const {
    if (!keepAspectRatio)
        return {std::max(current.x, MinWidth), std::max(current.y, MinHeight)};
    // The larger ratio scales both sides together, and the 1 stops the box from shrinking below
    // the minimum: 540×445 gives scale 2, hence 540×890.
    const float scale = std::max({current.x / MinWidth, current.y / MinHeight, 1.0f});
    return {std::ceil(scale * MinWidth), std::ceil(scale * MinHeight)};
}

} // namespace game
