#pragma once

namespace engine {

/// The standard easing curves. After Linear they come in threes: in, out, and both.
enum class Ease {
    // clang-format off
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Maps progress 0..1 to a share of the way, which some curves overshoot.
using EasingFunction = float (*)(float t);

/// Throws std::out_of_range for a value that names no curve.
EasingFunction GetEasingFunction(Ease easingType);

inline float Eased(Ease ease, float t) {
    return GetEasingFunction(ease)(t);
}

} // namespace engine
