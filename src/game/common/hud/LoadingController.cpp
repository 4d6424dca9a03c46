/*
 * Plays the curtain's two clips as routines, with one flag deciding which requests are accepted.
 * FadeIn raises the flag as it starts and FadeOut lowers it once its clip has ended, so
 * StartLoading, which runs both in turn, holds it throughout.
 */
#include "game/common/hud/LoadingController.h"

#include "engine/motion/ClipPlayer.h"

namespace game {

void LoadingController::StartLoading(Action onLoadingFadeOut) {
    if (!_isFade)
        StartRoutine(FadeInAndOut(onLoadingFadeOut));
}

void LoadingController::PlayFadeIn(Action onFadeInComplete) {
    if (!_isFade)
        StartRoutine(FadeIn(onFadeInComplete));
}

void LoadingController::PlayFadeOut(Action onFadeOutComplete) {
    if (_isFade)
        StartRoutine(FadeOut(onFadeOutComplete));
}

Routine LoadingController::FadeIn(Action onComplete) {
    _isFade = true;
    _animation->Play(StartFadeIn);
    co_await Seconds(_animation->Length(StartFadeIn));
    // A screen that fails to open must not keep the curtain from lifting.
    Guarded(onComplete);
}

Routine LoadingController::FadeOut(Action onComplete) {
    _animation->Play(StartFadeOut);
    co_await Seconds(_animation->Length(StartFadeOut));
    // Lowered before the callback, so that the callback can itself bring the curtain down again.
    _isFade = false;
    onComplete();
}

Routine LoadingController::FadeInAndOut(Action whileCovered) {
    co_await FadeIn(whileCovered);
    co_await FadeOut(nullptr);
}

} // namespace game
