/*
 * Numbers the start tutorial's steps; the values are compared by size, so a step's number must
 * keep its order.
 */
#pragma once

#include "engine/base/EnumNames.h"

namespace game {

NAMED_ENUM(FarmStartTutorialState, std::int32_t, None = 0, AwaitTwoFields = 10, ShowFirstDragToHook = 20,
           WaitOrderComplete = 30, UnlockAndShowMerge = 40, WaitCompletedGrowth = 50, ShowSecondDragToHook = 60,
           WaitWateringState = 70, EnableWateringCan = 80, ShowSpeedUpTutor = 90, Finished = 100);

} // namespace game
