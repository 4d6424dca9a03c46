/*
 * Plays the endings of the book as coroutines on a shared course: close the sticking panel, wait,
 * pull the camera back, change the picture if the ending asks for it, then celebrate.
 * CompletedLevel, CompletedChapter and Complete first enter the CompletedBook state, in which
 * StickerPlaced refuses further stickers. CompletedStickingStickers comes before them: it goes
 * straight to CompletedLevel, or turns to the additional stickers, the last of which leads there
 * as well. AnimationCameraMove locks the camera for its zoom, and Celebrate unlocks it at the end.
 */
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Control.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/Haptic.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/roots/CoreContainer.h"
#include "game/events/GameEventManager.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/camera/CameraController.h"
#include "game/stickerbook/camera/StickerBookCameraHolder.h"
#include "game/stickerbook/completion/StickerBookCompletedPanel.h"
#include "game/stickerbook/picture/StickerBookPicture.h"
#include "game/stickerbook/premium/GetMoreBookStickersPopup.h"
#include "game/stickerbook/sticking/ChapterProgress.h"
#include "game/stickerbook/sticking/StickingPanelUI.h"

// The ends of a chapter, a picture and a level. Each is a fixed timeline that closes with the completed panel or the
// play button.

namespace game {
namespace {

constexpr float OfferFov = 55;
constexpr float PremiumFov = 45;
// Progress per second, so this move lasts 1 / 1.2, or about 0.83 seconds.
constexpr float PremiumMoveSpeed = 1.2f;

} // namespace

Routine StickerBookContainerBase::CompletedStickingStickers() {
    // PayWhatIsOwed asks for this flag, so once it is set, an exit during the waits below still
    // hands the reward count to the completed panel.
    CurrentLevel().LevelProperties.CompletedPicture = true;
    _stickerBookCompletedPanel->PictureFinished(IsEnableReward);
    Game().CompletedLevel(CurrentLevel());
    const bool premiumLeft =
        std::ssize(CurrentLevel().AdditionalStickerInPicture) < CurrentLevel().Level->AdditionalStickersCount();
    if (!premiumLeft || YebKit::gameConfig().enable_premium_stickers != 1 || !_getMoreBookStickersPopup) {
        CompletedLevel();
        co_return;
    }

    Game().UIHolder->ReturnHomeButton->Node().SetActive(false);
    // StickerPlaced starts this routine and then still updates the panel; by the next frame those
    // calls are over and the panel can close.
    co_await NextFrame();
    StickingPanelUI->CloseStickersPanel();
    co_await Seconds(1.45f);
    // At the default speed of 0.35 this takes about 2.9 seconds, longer than the wait that
    // follows. If the additional stickers start then, their own camera move replaces this one
    // midway.
    AnimationCameraMove(OfferFov, _timings.CameraMoveSpeed, false);
    co_await Seconds(1.5f);
    // Stickers that the save already grants are not sold again.
    if (CurrentLevel().LevelProperties.ActiveAdditionalStickers)
        StartSetupAdditionalStickers();
    else
        _getMoreBookStickersPopup->OpenGetMoreBookStickersPopup(*_stickerBookPicture);
    CompleteChapterMark();
}

void StickerBookContainerBase::StartSetupAdditionalStickers() {
    // An opening straight into the additional stickers has just started the delayed
    // ShowStickerBookUI. Left running, it would work on the panel that is shown at once below.
    _panelDelay.Stop();
    AnimationCameraMove(PremiumFov, PremiumMoveSpeed, true);
    Game().UIHolder->ReturnHomeButton->Node().SetActive(true);
    // SetupStickingScene reads this flag at later openings to bring back the additional stickers
    // that are still to be placed.
    CurrentLevel().LevelProperties.ActiveAdditionalStickers = true;
    FillWithAdditionalStickers();
    _stickerBookPicture->ActivationAdditionalStickers();
    StickingPanelUI->ShowStickerBookUI(true);
}

void StickerBookContainerBase::CompletedLevel(float delayCameraMove) {
    BeginEnding();
    CompleteChapterMark();
    StartRoutine(CompletedStickerBookPanel(delayCameraMove > 0 ? delayCameraMove : _timings.DelayCameraMove, true));
}

void StickerBookContainerBase::CompletedChapter() {
    BeginEnding();
    Game().GameEventManager->OnCompletedChapterOrLevel(CurrentLevel());
    CompleteChapterMark();
    // Comes after the event and the mark, so that both see the level as the finished chapter left
    // it.
    CurrentLevel().NextChapter();
    StartRoutine(CompletedStickerBookChapter());
}

// Ends a session in which the merged stickers ran out before the chapter did: no coloured
// background and no completed panel, just the celebration and the play button.
void StickerBookContainerBase::Complete() {
    BeginEnding();
    StartRoutine(CompletedStickerBookPanel(_timings.DelayCameraMove, false));
}

void StickerBookContainerBase::BeginEnding() {
    _currentState = BookStateType::CompletedBook;
    Game().UIHolder->ReturnHomeButton->Node().SetActive(false);
}

void StickerBookContainerBase::CompleteChapterMark() const {
    _chapterProgress->CompleteCurrentChapter(CurrentLevel().GetChapterController());
}

Routine StickerBookContainerBase::CompletedStickerBookPanel(float delay, bool fillBackground) {
    co_await PullBack(delay);
    // Without the popup setting a finished level still gets its coloured background, but Celebrate
    // then receives true and opens the play button instead.
    const bool withPanel = fillBackground && Setup().EnableCompletedPopup;
    if (fillBackground)
        co_await _stickerBookPicture->ShowColoredBackground(true);
    if (withPanel)
        ShowCompletedPanel();
    co_await Celebrate(!withPanel);
}

Routine StickerBookContainerBase::CompletedStickerBookChapter() {
    co_await PullBack(_timings.DelayCameraMove);
    _stickerBookPicture->ShowNextChapter();
    co_await Celebrate(true);
}

// Returns while the camera may still be moving: it waits DelayPanel, 1.5 seconds by default, after
// a move of about 2.9 seconds has begun.
Routine StickerBookContainerBase::PullBack(float delay) {
    StickingPanelUI->CloseStickersPanel();
    co_await Seconds(delay);
    FinalCameraMove();
    co_await Seconds(_timings.DelayPanel);
}

void StickerBookContainerBase::FinalCameraMove() {
    _stickerBookCameraHolder->PlayAnimationCompletedPicture();
    AnimationCameraMove(_timings.DefaultFov, _timings.CameraMoveSpeed, false);
}

void StickerBookContainerBase::OnPlayCompleteVfxAndHaptics() const {
    _completedParticles->Play();
    Haptic::Success();
}

Routine StickerBookContainerBase::Celebrate(bool offerPlayButton) {
    OnPlayCompleteVfxAndHaptics();
    CameraController->SetCameraBoundsOffset({0, _timings.CompletedBoundsYOffset});
    CameraController->SetZoomSettings(
        {.MaxZoom = _timings.CompletedZoomRange.y, .MinZoom = _timings.CompletedZoomRange.x});
    co_await Seconds(1);
    CameraController->CanMove = true;
    if (offerPlayButton)
        StickingPanelUI->OpenButtonPlay();
}

void StickerBookContainerBase::ShowCompletedPanel() {
    _chapterProgress->Hide();
    _stickerBookCompletedPanel->ShowCompletedPanel(Game().LevelsProvider->CompletedAllLevelsCount() + 1,
                                                   RewardedStickerCount(), IsEnableReward);
    _fadePanel->SetActive(true);
}

void StickerBookContainerBase::AnimationCameraMove(float fov, float speed, bool endCanMove, bool centre) {
    game::CameraController& rig = *CameraController;
    rig.CanMove = false;
    Tween::KillOwnedBy(rig);
    // The start values are taken now, so a move that replaces another goes on from where the
    // camera stands, without a jump.
    const auto move = [&rig, fov, centre, startFov = rig.Camera->FieldOfView,
                       start = rig.Node().LocalPosition()](float t) {
        rig.Camera->FieldOfView = Lerp(startFov, fov, t);
        if (centre)
            rig.Node().SetLocalPosition(Lerp(start, Vec3(0), t));
    };
    // Celebrate can unlock the camera 2.5 seconds after the final move began, before that move's
    // 2.9 seconds are over. With |= a false endCanMove leaves that unlock alone; a plain
    // assignment would lock the camera again.
    const auto release = [&rig, endCanMove] { rig.CanMove |= endCanMove; };
    Tween::Value(rig, 0.0f, 1.0f, 1 / speed, move).Ease(Ease::Linear).OnComplete({rig, release});
}

void StickerBookContainerBase::CompletedCloseStickerBook() const {
    InterstitialsController::ShowCompleteStickerBookAdAfterReload() = true;
    Game().RestartGame(_currentExitState);
}

} // namespace game
