#pragma once

#include <array>

#include "engine/render/Look.h"
#include "game/common/UiForward.h"
#include "game/core/config/BookStickingSetup.h"
#include "game/core/roots/GameManager.h"
#include "game/stickerbook/book/BookStateType.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class CameraController;
class ChapterProgress;
class DragPictureStickersHandler;
class GetMoreBookStickersPopup;
class LevelSceneParametres;
class ShowLevelPicturePanel;
class StickerBookCameraHolder;
class StickerBookCompletedPanel;
class StickerBookPicture;
class StickerPicture;
class StickingPanelUI;

/// How the camera is set up for one shape of picture. Each pair is (least, most).
struct ParameterPictureValue {
    /// The picture's scale.
    float Size = 1;
    Vec2 MinMaxFOV{20, 60};
    Vec2 MinMaxHorizontalBorders{-1, 1};
    Vec2 MinMaxVerticalBorders{-1, 1};
};

/// Seconds, and degrees of field of view.
struct StickerBookTimingSettings {
    /// Where the opening zoom ends, as a share of the zoom range.
    float StartZoom = 0.8f;
    float DelayCameraMove = 1.45f;
    float DelayPanel = 1.5f;
    /// Progress per second.
    float CameraMoveSpeed = 0.35f;
    float DefaultFov = 60;
    float ShowUiDelay = 1.3f;
    Vec2 CompletedZoomRange{35, 65};
    float CompletedBoundsYOffset = 0.075f;
};

/// The screen on which finished stickers are stuck into a level's picture. It is made once for a game scene, and
/// hidden between openings, which ends whatever it was playing. StickerBookCompletion.cpp has the endings.
class StickerBookContainerBase : public Component {
public:
    virtual void Init(CoreContainer& coreContainer);
    virtual void OpenStickerBook(BookStateType state, Ref<LevelSceneParametres> levelSceneParametres);
    /// Lets go of what the player is doing, and pays what is owed.
    void Exit();
    void CloseStickerBook();

    BookStateType BookState() const { return _currentState; }
    bool IsShowing() const;
    bool AllowDrag() const;
    bool IsBlockMoveCamera() const;
    int CountPlacedStickers() const { return _countPlacedStickers; }
    StickerBookPicture& GetStickerBookPicture() const { return *_stickerBookPicture; }
    LevelSceneParametres& CurrentLevel() const { return *_currentLevelSceneParametres; }
    const BookStickingSetup& Setup() const { return *_bookStickingSetup; }
    std::optional<float> NumbersFontSize() const;
    Vec2 WorldToScreen(Vec3 worldPosition) const;

    /// Whether the save has this index of the list that is being stuck.
    bool IsRecorded(int stickerIndex) const;
    /// Records a placement and starts whatever it ends. False when it did not count.
    virtual bool StickerPlaced(int stickerIndex);
    /// Places every sticker that waits in the panel.
    void DebugMergeStickers() const;
    /// Pays a placement's gem.
    void CreateHard(Vec3 worldPosition) const;

    /// A delay of 0 or less means the usual one.
    void CompletedLevel(float delayCameraMove = 0);
    void StartSetupAdditionalStickers();
    /// Back to the board, by way of a restart.
    void CompletedCloseStickerBook() const;

    /// Whether the completed panel pays. Every opening sets it.
    bool IsEnableReward = true;
    Look StickerFinalPictureMaterial{.Finish = Finish::Raised};

    /// Keeps the picture, with the camera at rest, below a line this many logical pixels from the top of the screen,
    /// making it smaller only when the room down to the sticking panel needs that; 0 leaves it where it fits the width.
    /// Later openings keep the last line given.
    void KeepPictureBelow(float screenTop);

    Ref<SceneNode> StickerBookHolderTransform;
    /// Where the screen puts the quest panel while the book is open (the folded button in the book of the regular
    /// levels, the open panel in the events' book), and the room round it that the picture keeps below.
    Ref<SceneNode> QuestPlace;
    Ref<SceneNode> QuestRoom;
    Ref<game::CameraController> CameraController;
    Ref<DragPictureStickersHandler> DragStickersHandler;
    Ref<game::StickingPanelUI> StickingPanelUI;

protected:
    friend void BuildBook(StickerBookContainerBase& book);

    virtual void SetupChapters();
    GameManager& Game() const;

    Ref<ChapterProgress> _chapterProgress;

private:
    void LoadPicture();
    void NewSetupCameraBounds();
    /// Places the camera's rig so that the picture lies in the room between the line kept and the sticking panel.
    void FramePicture();
    void ShowInState(BookStateType state);
    /// Without a last index, the panel holds the merged stickers.
    void SetupStickingScene(std::optional<int> lastIndex);
    void FillWithAdditionalStickers();
    Routine ShowStickerBookUI();
    void AnimateShowStickerBookPanel(bool isShowing);
    void DecideAfterPlacing();
    void PayWhatIsOwed();
    int RewardedStickerCount() const;

    Routine CompletedStickingStickers();
    void CompletedChapter();
    void Complete();
    void BeginEnding();
    void CompleteChapterMark() const;
    Routine CompletedStickerBookPanel(float delay, bool fillBackground);
    Routine CompletedStickerBookChapter();
    Routine PullBack(float delay);
    void FinalCameraMove();
    void OnPlayCompleteVfxAndHaptics() const;
    Routine Celebrate(bool offerPlayButton);
    void ShowCompletedPanel();
    /// Takes the camera from the player and from any earlier move, and eases it to a field of view.
    void AnimationCameraMove(float fov, float speed, bool endCanMove, bool centre = true);

    Ref<StickerBookCompletedPanel> _stickerBookCompletedPanel;
    Ref<SceneNode> _fadePanel;
    /// These two may be absent.
    Ref<GetMoreBookStickersPopup> _getMoreBookStickersPopup;
    Ref<ShowLevelPicturePanel> _showLevelPicturePanel;
    Ref<StickerBookCameraHolder> _stickerBookCameraHolder;
    Ref<ParticleSystem> _completedParticles;
    /// By PictureType.
    std::array<ParameterPictureValue, 3> _sizeParameterPicture;
    float _numberFontSize = 0;
    StickerBookTimingSettings _timings;
    /// World units: where the rig puts the camera to show the picture across the screen's width, and above its middle.
    float _restDistance = 1;
    float _restLift = 0;
    float _pictureTop = 0;

    Ref<CoreContainer> _coreContainer;
    const BookStickingSetup* _bookStickingSetup = nullptr;
    BookStateType _currentState = BookStateType::None;
    Ref<LevelSceneParametres> _currentLevelSceneParametres;
    Ref<StickerBookPicture> _stickerBookPicture;
    int _countPlacedStickers = 0;
    GameManager::EnterSceneSettings _currentExitState;
    RoutineHandle _panelDelay;
};

} // namespace game
