/*
 * Wraps device queries as plain yes-or-no functions, and sets the target frame rate.
 */
#pragma once

#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/platform/Device.h"
#include "game/Prelude.h"

/// Short questions about the phone.
namespace game::RichNimbe {

inline bool IsAnyEditor() {
    return Service<Device>().IsEditor();
}
inline bool IsAndroid() {
    return Service<Device>().Platform == PlatformKind::Android;
}
inline bool IsApple() {
    return Service<Device>().Platform == PlatformKind::IPhone;
}
// Any reachability other than None counts, so true does not prove that a server answers.
inline bool HasInternetConnection() {
    return Service<Device>().InternetReachability() != Reachability::None;
}
// True asks for 60 frames a second, false for 30.
inline void UnlockFpsUnsafe(bool isUnlocked) {
    Time::SetTargetFrameRate(isUnlocked ? 60 : 30);
}

} // namespace game::RichNimbe
