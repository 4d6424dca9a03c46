/*
 * Opens the book on a level, fits the picture to the screen, records placements and decides what
 * they end. OpenStickerBook stores the level and the state, loads the picture and lets ShowInState
 * fill the scene; SetupStickingScene may still change the state on the way. A placement arrives
 * through StickerPlaced, which writes it to the level and passes on to DecideAfterPlacing, where
 * the endings of StickerBookCompletion.cpp are started. Init has to run before the first opening,
 * since it sets the container and the setup that the other methods read.
 */
#include "game/stickerbook/book/StickerBookContainerBase.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/common/collections/EnumerableExtensions.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/kit/Theme.h"
#include "game/common/math/PictureUtils.h"
#include "game/common/widgets/UIHelper.h"
#include "game/core/config/Params.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/stats/StatsService.h"
#include "game/stickerbook/camera/CameraController.h"
#include "game/stickerbook/completion/StickerBookCompletedPanel.h"
#include "game/stickerbook/picture/StickerBookBackground.h"
#include "game/stickerbook/picture/StickerBookPicture.h"
#include "game/stickerbook/premium/GetMoreBookStickersPopup.h"
#include "game/stickerbook/premium/ShowLevelPicturePanel.h"
#include "game/stickerbook/sticking/ChapterProgress.h"
#include "game/stickerbook/sticking/DragPictureStickersHandler.h"
#include "game/stickerbook/sticking/StickingPanelUI.h"

namespace game {

using enum BookStateType;

void StickerBookContainerBase::Init(CoreContainer& coreContainer) {
    _coreContainer = coreContainer;
    _bookStickingSetup = &coreContainer.ConfigParams().BookStickingSetup;
    StickingPanelUI->Init(coreContainer, *this);
    CameraController->Init(coreContainer);
    DragStickersHandler->Init(*this);
    _stickerBookCompletedPanel->Init(coreContainer, *this);
    if (_getMoreBookStickersPopup)
        _getMoreBookStickersPopup->Init(coreContainer, *this);
    if (_showLevelPicturePanel)
        _showLevelPicturePanel->Init(coreContainer, *this);
    // A save can come before any book was opened, which is why PayWhatIsOwed tests the picture and
    // the level before it uses them.
    coreContainer.OnBeforeSaveApplication.Subscribe(*this, &StickerBookContainerBase::PayWhatIsOwed);
}

GameManager& StickerBookContainerBase::Game() const {
    return *_coreContainer->GameManager;
}

void StickerBookContainerBase::OpenStickerBook(BookStateType state, Ref<LevelSceneParametres> levelSceneParametres) {
    _currentLevelSceneParametres = levelSceneParametres;
    _currentState = state;
    // Must be set before BeginOpening below, because RewardedStickerCount gives 0 while it is
    // false.
    IsEnableReward = true;
    DragStickersHandler->AllowDrag = AllowDrag();
    _currentExitState = {.BackToEventScene = CurrentLevel().Level->ParentEvent == EventName::SceneMapEvent};
    _chapterProgress->Hide();
    _stickerBookCompletedPanel->BeginOpening(CurrentLevel().LevelProperties.CompletedPicture ? RewardedStickerCount()
                                                                                             : 0);
    if (_showLevelPicturePanel)
        _showLevelPicturePanel->Node().SetActive(false);
    LoadPicture();
    ShowInState(state);

    // Asks the member and not the parameter: SetupStickingScene turns a sticking state into
    // CompletedBook when nothing is left to stick, and the book then opens for viewing.
    if (IsShowing()) {
        if (_showLevelPicturePanel)
            _showLevelPicturePanel->OpenPanel(CurrentLevel(), _currentExitState,
                                              _currentState == ShowIncompleteSticking ? "PLAY" : "BACK");
        StickingPanelUI->Node().SetActive(false);
    }
    AnimateShowStickerBookPanel(IsShowing());
    Game().UIHolder->SetActiveOtherButtons(false);
}

void StickerBookContainerBase::ShowInState(BookStateType state) {
    switch (state) {
    case StickingStickers:
        return SetupStickingScene(CurrentLevel().GetActualChapterController().GetCurrentChapterLastIndex());
    // The order matters: the scene's setup starts the delayed panel, and
    // StartSetupAdditionalStickers stops that delay and shows the panel itself.
    case StickingAdditionalStickers: SetupStickingScene(std::nullopt); return StartSetupAdditionalStickers();
    case StickingOnlyCompleteStickers: return SetupStickingScene(std::nullopt);
    case ShowIncompleteSticking: return _stickerBookPicture->ShowStickingState();
    // Of the states that get here, ShowIncompletePicture alone passes false; ShowCompletePicture
    // and CompletedBook pass true.
    default: return _stickerBookPicture->ShowShowingState(state != ShowIncompletePicture);
    }
}

// Leaves the picture, the node and the state as they are. PayWhatIsOwed needs the picture, so Exit
// belongs before CloseStickerBook, which destroys it.
void StickerBookContainerBase::Exit() {
    DragStickersHandler->Exit();
    StickingPanelUI->Exit();
    if (_getMoreBookStickersPopup)
        _getMoreBookStickersPopup->ForceClose();
    PayWhatIsOwed();
}

void StickerBookContainerBase::CloseStickerBook() {
    StickingPanelUI->Node().SetActive(false);
    if (_stickerBookPicture)
        _stickerBookPicture->Node().Destroy();
    Node().SetActive(false);
    Game().UIHolder->SetActiveOtherButtons(true);
    // With None, StickerPlaced and AllowDrag both answer false until the next opening.
    _currentState = None;
}

// Rewards follow their cause by a second or more, and the player may leave or quit in between.
void StickerBookContainerBase::PayWhatIsOwed() {
    DragStickersHandler->PayPendingPlacements();
    if (_stickerBookPicture && _currentLevelSceneParametres && CurrentLevel().LevelProperties.CompletedPicture)
        _stickerBookCompletedPanel->PayOwedAtOnce(RewardedStickerCount());
}

// With 20 stickers and 3 additional ones in the picture, this gives 23 when the setup counts
// premium stickers, 20 when it does not, and 0 when rewards are off.
int StickerBookContainerBase::RewardedStickerCount() const {
    const std::size_t premium =
        Setup().CountPremiumStickersInRewards ? CurrentLevel().AdditionalStickerInPicture.size() : 0;
    return IsEnableReward ? static_cast<int>(CurrentLevel().StickerInPicture.size() + premium) : 0;
}

bool StickerBookContainerBase::IsShowing() const {
    return _currentState == ShowIncompletePicture || _currentState == ShowCompletePicture ||
           _currentState == CompletedBook || _currentState == ShowIncompleteSticking;
}

// ShowIncompleteSticking is the one showing state that allows dragging, yet StickerPlaced still
// refuses to record anything in it.
bool StickerBookContainerBase::AllowDrag() const {
    return _currentState == ShowIncompleteSticking || (_currentState != None && !IsShowing());
}

bool StickerBookContainerBase::IsBlockMoveCamera() const {
    return UIHelper::IsPointerOverAnyUI() || DragStickersHandler->IsDragging();
}

std::optional<float> StickerBookContainerBase::NumbersFontSize() const {
    return _numberFontSize > 0 ? std::optional(_numberFontSize) : std::nullopt;
}

Vec2 StickerBookContainerBase::WorldToScreen(Vec3 worldPosition) const {
    return CameraController->Camera->WorldToScreen(worldPosition);
}

void StickerBookContainerBase::LoadPicture() {
    if (_stickerBookPicture)
        _stickerBookPicture->Node().Destroy();
    _stickerBookPicture = StickerBookHolderTransform->AddChild("Picture").Add<StickerBookPicture>();
    // Has to come before the camera setup, which reads the picture's backdrop and frame.
    _stickerBookPicture->Init(*_coreContainer, *this, CurrentLevel());
    NewSetupCameraBounds();
}

void StickerBookContainerBase::NewSetupCameraBounds() {
    const Sprite& backdrop = _stickerBookPicture->BackgroundRenderer().Renderer().GetSprite();
    // Without a backdrop there is no shape to choose by, so the scale, the borders, the zoom range
    // and the framing stay as they were.
    if (!backdrop)
        return;
    // The image type is used directly as an index, so its values must stay within the three
    // entries of the array.
    const ParameterPictureValue& shape =
        _sizeParameterPicture[static_cast<int>(PictureUtils::GetImageType(backdrop.PixelSize()))];
    StickerBookHolderTransform->SetLocalScale(shape.Size);
    CameraController->Node().SetLocalPosition({0, 0});
    CameraController->SetCameraBoundsOffset({});
    CameraController->SetCameraBounds(shape.MinMaxHorizontalBorders, shape.MinMaxVerticalBorders);
    CameraController->SetZoomSettings({.MaxZoom = shape.MinMaxFOV.y, .MinZoom = shape.MinMaxFOV.x});
    // Comes last because it reads the zoom range set above and measures the frame after the holder
    // has been scaled.
    FramePicture();
}

// May be called before a picture is loaded; the line is kept, and NewSetupCameraBounds applies it
// later.
void StickerBookContainerBase::KeepPictureBelow(float screenTop) {
    _pictureTop = screenTop;
    if (_stickerBookPicture)
        FramePicture();
}

void StickerBookContainerBase::FramePicture() {
    const float height = Screen::Height();
    // A sticking view comes to rest at this field of view, and the picture's frame then takes this many pixels a unit.
    const float fov = Lerp(CameraController->MinZoom(), CameraController->MaxZoom(), _timings.StartZoom);
    // The view is 2 * distance * tan(fov / 2) units high. At a height of 1000 pixels, a distance
    // of 10 and a field of view of 52 degrees, that is about 9.75 units, or 103 pixels a unit.
    const auto pixelsPerUnit = [&](float distance) {
        return height / (2 * distance * std::tan(glm::radians(fov) / 2));
    };
    const Rect frame = _stickerBookPicture->FrameBounds();
    const float centre = frame.Center().y - StickerBookHolderTransform->Position().y;
    // Screen positions here run in pixels from the top downwards, so the bottom of the room is the
    // height less the safe area's lower inset, the sticking panel's reach and a gap.
    const float bottom = height - Screen::SafeArea().Min.y - StickingPanelUI::Reach - Theme::Gap;
    const float room = bottom - _pictureTop;

    const float across = frame.Size().y * pixelsPerUnit(_restDistance);
    const bool shrinks = across > room;
    // Size on screen falls in proportion to distance: a frame 900 pixels high in a room of 600
    // moves the camera 1.5 times as far away and then fills the room exactly.
    const float distance = shrinks ? _restDistance * across / room : _restDistance;
    const float size = frame.Size().y * pixelsPerUnit(distance);
    const float restY = height / 2 - (centre + _restLift) * pixelsPerUnit(_restDistance);
    // A shrunk picture is as high as the room, so it takes the middle. Otherwise its resting place
    // is kept and pushed in only as far as needed: with a room from 100 to 700 and a size of 400,
    // its centre stays between 300 and 500. Here the size is at most the room, which keeps the
    // clamp's bounds in order.
    const float y = shrinks ? (_pictureTop + bottom) / 2 : std::clamp(restY, _pictureTop + size / 2, bottom - size / 2);
    // The formula for restY solved for the lift, so a picture that was neither shrunk nor pushed
    // gets _restLift back.
    const float lift = (height / 2 - y) / pixelsPerUnit(distance) - centre;
    // The framing goes on the camera's parent. The camera's own local position stays free for
    // other moves, and AnimationCameraMove can centre the view by easing it to zero.
    CameraController->Node().Parent()->SetLocalPosition({0, -lift, -distance});
    // A drag at the near plane moves the picture under the finger.
    CameraController->Settings.PanSpeed = distance;
    DragStickersHandler->SetPictureDistance(distance);
}

void StickerBookContainerBase::SetupChapters() {
    _chapterProgress->SetupChapters(CurrentLevel().GetChapterController(), CurrentLevel().Level->SdfLevelSpriteChapter);
}

// Chooses among three cases: stickers of the level are still missing, additional stickers are
// active and unfinished, or nothing is left and the book becomes a finished one to look at.
void StickerBookContainerBase::SetupStickingScene(std::optional<int> lastIndex) {
    const LevelSceneParametres& level = CurrentLevel();
    SetupChapters();
    if (_currentState == StickingOnlyCompleteStickers)
        _stickerBookPicture->ShowStickingStateAllComplete(true);
    else
        _stickerBookPicture->ShowStickingState();

    if (std::ssize(level.StickerInPicture) < level.UniqueStickersOnLevelCount) {
        _countPlacedStickers = static_cast<int>(level.StickerInPicture.size());
        if (lastIndex)
            StickingPanelUI->SetupStickers(_stickerBookPicture->StickersPicture(), *lastIndex);
        else
            StickingPanelUI->SetupStickers(
                _stickerBookPicture->StickersPicture(),
                std::vector<int>(level.CompletedStickers().begin(), level.CompletedStickers().end()));
    } else if (level.LevelProperties.ActiveAdditionalStickers &&
               std::ssize(level.AdditionalStickerInPicture) < level.Level->AdditionalStickersCount()) {
        FillWithAdditionalStickers();
    } else {
        _currentState = CompletedBook;
        _chapterProgress->Hide();
        // Returns before the delayed panel is started, since a finished book has nothing to stick.
        return _stickerBookPicture->ShowShowingState(true);
    }
    // The handle is kept so that StartSetupAdditionalStickers can stop the delay.
    _panelDelay = StartRoutine(ShowStickerBookUI());
}

void StickerBookContainerBase::FillWithAdditionalStickers() {
    _currentState = StickingAdditionalStickers;
    // From here the count stands for the additional list alone. With 2 of 5 recorded it starts at
    // 2, and the panel gets 4 as its last index.
    _countPlacedStickers = static_cast<int>(CurrentLevel().AdditionalStickerInPicture.size());
    StickingPanelUI->SetupStickers(_stickerBookPicture->AdditionalPictures(),
                                   CurrentLevel().Level->AdditionalStickersCount() - 1);
}

Routine StickerBookContainerBase::ShowStickerBookUI() {
    StickingPanelUI->Node().SetActive(false);
    co_await Seconds(_timings.ShowUiDelay);
    StickingPanelUI->ShowStickerBookUI(_currentState != StickingStickers &&
                                       _currentState != StickingOnlyCompleteStickers);
}

void StickerBookContainerBase::AnimateShowStickerBookPanel(bool isShowing) {
    constexpr float OpeningSpeed = 0.4f;
    CameraController->Camera->FieldOfView = _timings.DefaultFov;
    if (isShowing)
        CameraController->SetZoomSettings(
            {.MaxZoom = _timings.CompletedZoomRange.y, .MinZoom = _timings.CompletedZoomRange.x});
    // The zoom range must be final by now. With a range of 20 to 60 and a StartZoom of 0.8 the
    // view eases from the default field of view to 52 degrees, in 1 / 0.4 = 2.5 seconds, and the
    // camera keeps its position.
    AnimationCameraMove(Lerp(CameraController->MinZoom(), CameraController->MaxZoom(), _timings.StartZoom),
                        OpeningSpeed, true, false);
}

// The two lists are indexed separately, so the same index can be recorded in one and missing from
// the other; the state picks the list.
bool StickerBookContainerBase::IsRecorded(int stickerIndex) const {
    const bool premium = _currentState == StickingAdditionalStickers;
    return std::ranges::count(premium ? CurrentLevel().AdditionalStickerInPicture : CurrentLevel().StickerInPicture,
                              stickerIndex) > 0;
}

bool StickerBookContainerBase::StickerPlaced(int stickerIndex) {
    // Turning away a recorded index keeps a repeated placement from raising the count twice and
    // ending a chapter early.
    if (_currentState == None || IsShowing() || IsRecorded(stickerIndex))
        return false;
    ++_countPlacedStickers;
    if (_currentState == StickingAdditionalStickers)
        CurrentLevel().CompletedAdditionalStickerInPicture(stickerIndex);
    else
        CurrentLevel().CompletedStickerInPicture(stickerIndex);
    // Follows the recording because it compares the level's updated list, and because it may
    // change the state that chose the list above.
    DecideAfterPlacing();

    _stickerBookPicture->OnStickerPlacedAB(stickerIndex);
    StickingPanelUI->UpdateCountPlacedStickers();
    StickingPanelUI->StickerPlaced();
    Game().StatsService->AddValueForStat(UserAction::StickSticker, 1);
    return true;
}

// Tests the level before the chapter, since the last sticker of a level usually passes both tests
// and must end the level.
void StickerBookContainerBase::DecideAfterPlacing() {
    const LevelSceneParametres& level = CurrentLevel();
    if (_currentState == StickingAdditionalStickers) {
        if (_countPlacedStickers >= level.Level->AdditionalStickersCount())
            CompletedLevel();
    } else if (_countPlacedStickers >= level.UniqueStickersOnLevelCount) {
        StartRoutine(CompletedStickingStickers());
    } else if (_countPlacedStickers > level.GetActualChapterController().GetCurrentChapterLastIndex()) {
        // The count is compared with an index that starts at 0: if the chapter's last index is 9,
        // nine stickers do not end it and the tenth does.
        CompletedChapter();
    } else if (_currentState == StickingOnlyCompleteStickers &&
               ConditionHelper::SameSet(level.CompletedStickers(), level.StickerInPicture)) {
        // Reached while the chapter is unfinished: if stickers 0, 2 and 5 are merged and exactly
        // those are in the picture, there is nothing more to stick for now.
        Complete();
    }
}

// Works on the tiles present at the call; those that a refill adds during the loop are left in the
// panel.
void StickerBookContainerBase::DebugMergeStickers() const {
    // A copy, since the last placement may refill the panel.
    for (const Ref<PlacedStickerUI>& tile : std::vector(StickingPanelUI->PanelStickersUI()))
        DragStickersHandler->DebugMergeSticker(*tile);
}

void StickerBookContainerBase::CreateHard(Vec3 worldPosition) const {
    Game().UIHolder->ItemVisualSpawner->CreateItemsVisual(ItemResourceType::Hard, 1, WorldToScreen(worldPosition),
                                                          CollectableInitiatorType::StickerBookContainerNew);
}

} // namespace game
