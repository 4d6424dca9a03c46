#pragma once

#include "game/common/UiForward.h"

namespace game {

/// A bar that is stretched between two things, such as the first and the last chapter of a level.
class AutoLayoutStretch final : public Component {
public:
    /// 0 to 1.
    void SetFill(float value) const;
    void StretchBetweenWorldPoints(Vec3 start, Vec3 end) const;

    Ref<RectTransform> Target;
    Ref<RectTransform> Fill;
};

} // namespace game
