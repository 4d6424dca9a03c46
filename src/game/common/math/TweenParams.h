#pragma once

#include "engine/motion/Ease.h"

// The numbers of a tween, for a view that keeps several sets of them.
namespace game {

struct DoAnimationParams {
    float Duration = 0;
    engine::Ease Ease{};
};

template <class TScale>
struct DoScaleParams {
    TScale Scale{};
    float Duration = 0;
    engine::Ease Ease{};
};

struct DoJumpParams {
    float Power = 0;
    int NumJumps = 0;
    float Duration = 0;
    engine::Ease Ease{};
};

template <class TScale>
struct DoPunchParams {
    TScale Scale{};
    float Duration = 0;
    int Vibrato = 0;
    float Elasticity = 0;
};

struct DoTransformParams {
    float Duration = 0;
    engine::Ease MoveEase{};
    engine::Ease RotateEase{};
};

} // namespace game
