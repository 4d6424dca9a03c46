#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace game {

/// Checks the rectangle of a Rii box while it is authored: big enough, and of the popup's shape.
class RiiBoxResizer final : public Component {
public:
    static constexpr float MinWidth = 270;
    static constexpr float MinHeight = 445;
    static constexpr float AspectRatio = 0.60674155f;

    bool autoResizeOnAdd = true;
    bool keepAspectRatio = true;
    Vec2 minSize{MinWidth, MinHeight};
    float currentAspect = 0;
    std::string status;
    bool wasResized = false;

    void Recalculate();
    Vec2 GetTargetSize(Vec2 current) const;
};

} // namespace game
