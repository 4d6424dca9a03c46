#pragma once

#include "engine/scene/SceneNode.h"
#include "game/board/input/StickerSwell.h"

namespace game {

class BaseStickerVisual;
class CoreContainer;
class GameManager;

/// Lets the player carry a sticker onto an equal one or into the bin, and shows a hint when nothing happens for long.
class DragGameHandler final : public Component {
public:
    void Init(CoreContainer& core) { _core = core; }
    bool IsInitialized() const { return static_cast<bool>(_core); }
    void Update() override;

    /// `sticker` stays, and goes up a step.
    void MergeStickers(Sticker& sticker, Sticker& stickerWith);
    /// The puff of a merge that is about to happen.
    void PlayMergeParticle(const Sticker& sticker) const;
    /// Starts the wait for a hint again, and ends a hint that may be ended.
    void ResetTutorialTimer();
    /// Merges one pair, if there is one, while the board is shown; false when it could not.
    bool DevMergeStickers();

    /// Switching it off drops what is carried.
    bool ActiveDragging = true;

private:
    enum class State { Idle, Pressed, Dragging };

    GameManager& Game() const;
    FieldObjectHolder& Board() const;
    Vec2 Pointer() const;

    void FollowPointer();
    void TryPickUp();
    void TryBeginDrag();
    void MoveCopy();
    void Drop();
    Ref<Sticker> NearestPartner() const;
    bool IsOverTrash() const;
    void Trash(Sticker& sticker) const;
    void Forget();

    float HintDelay() const;
    void ShowHint() const;

    Ref<CoreContainer> _core;
    State _state = State::Idle;
    Ref<Sticker> _currentSticker;
    Ref<BaseStickerVisual> _currentDragVisualSticker;
    Vec2 _clickStartMousePosition;
    Vec2 _mouseOffsetFromSticker;
    float _timeSinceLastDrag = 0;
    StickerSwell _swell;
};

} // namespace game
