#pragma once

#include "engine/base/Signal.h"
#include "game/board/items/FieldObject.h"
#include "game/board/items/StickerBase.h"

namespace game {

/// A sticker on the board. It rises a step with each merge, and ends by completing or by being deactivated.
/// Its body never leaves the pile: a drag moves a copy of its visual.
class Sticker : public StickerBase,
                public ILogic,
                public ISetupableLogic,
                public IBounceFeedback,
                public IBreakStoneInteraction {
public:
    /// Adopts a visual that was made for it. Comes before Init.
    void ConnectVisual(BaseStickerVisual& stickerVisual);
    void SetupFromFactory(CoreContainer& core, int visualIndex, std::optional<game::SerializedStickerId> id) override;
    /// Without an identity it keeps the one that its visual came with.
    virtual void Init(CoreContainer& core, std::optional<game::SerializedStickerId> id);
    void SetStickerVisual(int stickerVisualIndex);
    void SetKeyStickerMergeStepsCount(int stepsCount);

    Vec3 Position() const { return Node().Position(); }
    int CurrentSpriteIndex() const { return _currentSpriteIndex; }
    game::CollectableInitiatorId CollectableInitiatorId() const override { return CollectableInitiatorType::Sticker; }

    virtual bool CheckingConnection(const Sticker& currentSticker) const;
    /// Called on the sticker that stays.
    void MergeWith(Sticker& other) override;
    virtual void UpgradeToNextVisual();
    void DestroySticker() override;

    bool BlockDragging() const override { return IsBlocked; }
    /// From the pick-up until the copy is back.
    bool IsDragging() const { return _isDragging; }
    void SetStickerDragging(bool drag) override;
    Ref<BaseStickerVisual> DragStickerVisual() const { return _dragStickerVisual; }
    /// Shows the copy on top of the sticker. It is kept for the next drag, while the step stays the same.
    BaseStickerVisual& CreateDragStickerVisual();
    void ReturnDragSticker();
    void StopReturnDragSticker();
    void DestroyDragStickerVisual();

    void PlayBounceFeedback(float deltaPositionMagnitude) override;
    void BreakStoneInteraction(Vec3 position) override;

    void OnDestroy() override { DestroyDragStickerVisual(); }

    /// After a merge that did not complete it.
    Signal<Sticker&> OnMerged;
    /// Each of these is raised while the sticker is still there, just before it is destroyed.
    Signal<Sticker&> OnCompleted;
    Signal<Sticker&> OnDeactivated;

    /// While the auto-merge booster moves it.
    bool IsBlocked = false;
    Ref<game::FieldObject> FieldObject;

protected:
    Ref<CoreContainer> _coreContainer;

private:
    bool ShouldCompleteAfterUpgrade() const;

    int _currentSpriteIndex = 0;
    std::optional<int> _keyStickerMergeStepsCount;
    bool _isDragging = false;
    Ref<BaseStickerVisual> _dragStickerVisual;
    Sequence _return;
};

} // namespace game
