/*
 * Declares the scene component that carries a pack from its arrival to its clean-up. Init comes
 * first, then Show for each pack, with taps passed to OnClick. The private steps run as coroutines
 * and hand over to one another through the state, while two handles keep the show and the current
 * action apart. Nodes and tunables are public fields, and the lists and cached flags are private.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/motion/Tween.h"
#include "game/collections/PackOpenResult.h"
#include "game/common/UiForward.h"
#include "game/core/resources/CollectableInitiatorId.h"

namespace game {

class CollectionController;
class CollectionSticker;
class GameManager;
class IconAssetsService;
class MergeParticleGraphic;
class OpenPackSceneUI;
class PackModel;
class UIHolder;

// A pack runs from Showing to Finished in this order. Taps count in IdleClosed, IdleOpen and
// Finishing. PreShow is set by Init and None by each reset.
enum class OpeningState {
    None,
    PreShow,
    Showing,
    IdleClosed,
    Opening,
    IdleOpen,
    RewardAnimation,
    PreFinish,
    Finishing,
    Finished
};

/// Shows a pack that has already been opened and applied: it flies in, opens on a tap, reveals its stickers one a tap,
/// bursts duplicates into stars, and sweeps everything away on the last tap. Show is the only way a pack is seen, and
/// Claimed turns true only when the scene hides. The only pack it opens itself is the free one after a video.
class PackSceneView final : public Component {
public:
    void Init(CoreContainer& core);
    void Show(const PackOpenResult& packOpenResult, bool hideRvButton);
    void Hide();
    void OnClick();
    /// What a granted free-pack video does.
    void OpenRvPack();
    OpeningState State() const { return _currentState; }
    bool IsTutorial() const;

    // Starts true because no pack is waiting to be seen; ShowInternal clears it for each pack, the
    // free one included.
    bool Claimed = true;

    // Tunables; these are the scene's values.
    float _showDuration = 1;
    float _startOpeningDuration = 1;
    // Planned length of one reveal. Delay and animation are subtracted from it, and no wait is
    // added when they already exceed it.
    float _nextRewardDuration = 1;
    float _stickerScaleInSlots = 1.45f;
    float _stickerScaleInFinish = 0.72f;
    Vec3 _slotStickerLocalEuler{0, 0, 0};
    Vec3 _finishStickerLocalEuler{0, 0, 0};
    float _revealToSlotDuration = 0.35f;
    float _shiftSlotDuration = 0.25f;
    float _flyToFinishDuration = 0.35f;
    float _initialRevealSecondDelay = 0.06f;
    float _afterOpenPackAnimDelay = 0;
    float _nextRewardMoveDelay = 0;
    // Applies to the sticker flights and the rays; the burst and the final sweep do not read it.
    bool _useUnscaledTime = false;
    Ease _slotMoveEase = Ease::OutCubic;
    Ease _slotScaleEase = Ease::OutBack;
    Ease _finishMoveEase = Ease::InCubic;
    Ease _finishScaleEase = Ease::OutBack;
    /// In pixels of the finish anchor.
    float _finishSpreadRadius = 300;
    // Applied to x and y separately, so a place can lie nearer to or farther from the centre than
    // the radius.
    float _finishSpreadJitter = 40;

    Ref<PackModel> _packAnimator;
    Ref<SceneNode> _rays;
    Ref<OpenPackSceneUI> _packUI;
    Ref<SceneNode> _initialRewardPosition;
    Ref<SceneNode> _currentRewardStartPosition;
    Ref<SceneNode> _nextRewardStartPosition;
    Ref<SceneNode> _rewardFinishPositionCenter;
    Ref<SceneNode> _stickersRoot;
    /// Flashes where a duplicate bursts into stars.
    Ref<MergeParticleGraphic> _mergeParticle;

private:
    // None leaves the rotation alone until landing, the second matches the anchor from the first
    // moment, and the third turns gradually from the starting pose.
    enum class RotationMode { None, FollowTargetInstant, LerpFromStart };

    // Counted back from the end of the show: the rays appear this long before taps are accepted.
    static constexpr float RaysPopDelay = 0.1f;
    static constexpr float RaysPopDuration = 0.2f;
    // Each arrival lies this much lower in z than the one before, so overlapping stickers do not
    // share a depth.
    static constexpr float FinishDepthStep = 0.001f;

    void ShowInternal(const PackOpenResult& result, bool stopShowRoutine, bool cacheExternalUiState);
    void PrepareScene(bool cacheExternalUiState);
    void PrepareStickers();
    void ReturnToPool(CollectionSticker& sticker);
    void PutAtStart(CollectionSticker& sticker);
    CollectionSticker& TakeSticker();
    Ref<CollectionSticker> StickerAt(size_t index) const;
    std::vector<Vec3> SpreadPoints(size_t count) const;
    Vec3 FinishOffset(int arrival) const;
    void ResetRays();
    void PopRays();
    void ResetInternalState();
    void RestoreOutside();
    void StartAction(Routine routine);

    Routine ShowRoutine();
    Routine OpeningStep();
    Routine RevealStep();
    Routine FreePackStep();
    Routine RunFinishingSequence(bool hideAtEnd);
    void PreFinish();
    void AppendDuplicateBurst(const Sequence& sequence, CollectionSticker& sticker, size_t index,
                              const StickerDropEntry& entry, float start);

    Tween TweenInitialToSlot(const Ref<CollectionSticker>& sticker, const Ref<SceneNode>& slot, float duration);
    Tween TweenAnyToSlot(const Ref<CollectionSticker>& sticker, const Ref<SceneNode>& slot, float duration);
    Tween TweenAnyToFinish(const Ref<CollectionSticker>& sticker, Vec3 offset);
    Tween MoveAndAttach(const Ref<CollectionSticker>& sticker, const Ref<SceneNode>& anchor, Vec3 offset, Vec3 euler,
                        float scale, float duration, Ease moveEase, Ease scaleEase, RotationMode rotation);

    // Hidden stickers ready for reuse. An entry may have gone empty meanwhile and is skipped when
    // taken.
    std::vector<Ref<CollectionSticker>> _stickerPool;
    // Runs parallel to DroppedStickers and _destroyedByIndex.
    std::vector<Ref<CollectionSticker>> _collectionStickers;
    OpeningState _currentState = OpeningState::None;
    std::optional<PackOpenResult> _packOpenResult;
    bool _isFinishingSequenceRunning = false;
    Vec3 _raysInitialScale{1};
    // This flag and the five after it hold how the outside looked at Show; they are kept through a
    // free pack and applied by Hide.
    bool _cachedBordersEnabled = true;
    bool _cachedTopHeaderEnabled = true;
    bool _cachedOtherButtonsEnabled = true;
    bool _cachedMenuPanelEnabled = false;
    bool _cachedPopupPackEnabled = false;
    bool _cachedStoreEnabled = false;
    // Indexed by order of arrival, not by drop.
    std::vector<Vec3> _finishLocalPoints;
    // The drop in the front slot; it moves on only when a reveal's wait is over, whereas
    // _finishPlacedCount grows as the flight is set up.
    size_t _rewardIndex = 0;
    int _finishPlacedCount = 0;
    RoutineHandle _showRoutine;
    RoutineHandle _actionRoutine;
    std::vector<bool> _destroyedByIndex;
    CollectableInitiatorId _collectableInitiatorId = CollectableInitiatorType::PackSceneView;
    bool _freePackOpened = false;

    Ref<CoreContainer> _core;
    Ref<GameManager> _gameManager;
    Ref<UIHolder> _uiHolder;
    Ref<CollectionController> _collectionController;
    Ref<IconAssetsService> _iconAssetsService;
};

void LayOut(PackSceneView& scene, Ui ui);

} // namespace game
