/*
 * Joins a sticker's body, its visual and the signals that announce its fate. ConnectVisual comes
 * first, then Init, which takes the starting step from the identity. A merge destroys the other
 * sticker and advances this one, and the new step decides whether it completes. Dragging works on
 * a cached copy of the visual that is shown, flown home and hidden, with _isDragging cleared at
 * the end of the flight.
 */
#include "game/board/items/Sticker.h"

#include "game/board/visuals/CarriedOverlay.h"
#include "game/common/Haptic.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/events/GameEventManager.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"

namespace game {
namespace {

constexpr float ReturnSeconds = 0.55f;
/// On its way back the copy starts to settle after this long.
constexpr float SettleDelay = 0.22f;

} // namespace

void Sticker::ConnectVisual(BaseStickerVisual& stickerVisual) {
    _stickerVisual = stickerVisual;
    stickerVisual.Node().SetParent(Node(), Keep::Local).SetLocalPosition({0, 0}).SetLocalAngle(0);
    stickerVisual.Node().SetLayer(Node().Layer());
}

// The visual index is ignored; the step comes from the identity.
void Sticker::SetupFromFactory(CoreContainer& core, int, std::optional<game::SerializedStickerId> id) {
    Init(core, id);
}

void Sticker::Init(CoreContainer& core, std::optional<game::SerializedStickerId> id) {
    _coreContainer = core;
    // The identity has to be in place before SetStickerVisual below, which reads the step from it:
    // a StickerSpriteIndex of 2 opens on the third drawing.
    if (id)
        Visual().SetStickerId(*id);
    // A template may have filled this in already; otherwise it is looked up on the sticker's own
    // node.
    if (!FieldObject)
        FieldObject = Node().Get<game::FieldObject>();
    FieldObject->Init(core);
    FieldObject->InitBounceFeedbackView(*this);
    FieldObject->InitBreakStoneInteraction(*this);
    Visual().Init(core);
    SetStickerVisual(Id().StickerSpriteIndex);
}

void Sticker::SetStickerVisual(int stickerVisualIndex) {
    _currentSpriteIndex = stickerVisualIndex;
    Visual().SetVisual(stickerVisualIndex);
}

void Sticker::SetKeyStickerMergeStepsCount(int stepsCount) {
    // At least 1, so that a count of 0 still takes one merge: the step goes from 0 to 1, and 1 >=
    // 1 completes.
    _keyStickerMergeStepsCount = std::max(stepsCount, 1);
    Visual().SetStepsCount(*_keyStickerMergeStepsCount);
}

bool Sticker::CheckingConnection(const Sticker& currentSticker) const {
    return SerializedStickerId().CheckingConnection(currentSticker.SerializedStickerId());
}

// Does not ask CheckingConnection, so the caller must have done so.
void Sticker::MergeWith(Sticker& other) {
    other.DestroySticker();
    UpgradeToNextVisual();
}

// With five drawings, a merge at step 4 makes the step 5: there is no drawing for it, so the last
// one stays and the sticker completes. OnMerged is not raised then, nor is OnDeactivated.
void Sticker::UpgradeToNextVisual() {
    ++_currentSpriteIndex;
    const bool complete = ShouldCompleteAfterUpgrade();
    if (_currentSpriteIndex < Visual().CountStickerSprites())
        Visual().SetVisual(_currentSpriteIndex);

    if (complete) {
        Haptic::ImpactLight();
        OnCompleted.Raise(*this);
        FieldObject->DestroyFieldObject();
    } else {
        OnMerged.Raise(*this);
        Visual().PlayMergeFeedback();
        Haptic::LightTenderImpact();
    }
}

// Running out of drawings completes any sticker. A key sticker can finish sooner: its own count
// comes first, then a positive count from the running delivery. With neither, it goes on to its
// last drawing.
bool Sticker::ShouldCompleteAfterUpgrade() const {
    if (_currentSpriteIndex >= Visual().CountStickerSprites())
        return true;
    if (Id().StickerType != StickerType::KeySticker)
        return false;
    std::optional<int> steps = _keyStickerMergeStepsCount;
    if (!steps)
        if (const auto delivery = _coreContainer->GameManager->GameEventManager->GetRunningDelivery())
            if (const std::optional<int> eventSteps = delivery->KeyStickerDropStepsCount(); eventSteps > 0)
                steps = eventSteps;
    return steps && _currentSpriteIndex >= *steps;
}

void Sticker::DestroySticker() {
    // Keeps OnDeactivated from being raised for a sticker that is already gone.
    if (!IsAlive())
        return;
    OnDeactivated.Raise(*this);
    FieldObject->DestroyFieldObject();
}

void Sticker::SetStickerDragging(bool drag) {
    if (std::exchange(_isDragging, drag) != drag)
        Visual().SetDragging(drag);
}

// The copy is remade only when the drawing has changed, but its place and rotation are refreshed
// on each call, since the last drag left it elsewhere.
BaseStickerVisual& Sticker::CreateDragStickerVisual() {
    if (!_dragStickerVisual || _dragStickerVisual->CurrentVisualIndex() != Visual().CurrentVisualIndex()) {
        DestroyDragStickerVisual();
        // A sibling of the sticker, not its child, so it moves on its own and has to be destroyed
        // separately.
        BaseStickerVisual& copy = Duplicate(Visual(), Node().Parent());
        _dragStickerVisual = copy;
        copy.Init(*_coreContainer);
        copy.SetDraggingVisualType();
        copy.SetStepsCount(Visual().CountStickerSprites());
        copy.SetVisual(Visual().CurrentVisualIndex());
        copy.Node().SetLocalScale(Node().LocalScale()).Add<CarriedOverlay>(_coreContainer->Camera);
    }
    _dragStickerVisual->Node().SetRotation(Node().Rotation()).SetPosition(Position()).SetActive(true);
    return *_dragStickerVisual;
}

// The target is the sticker's position at the time of the call. The copy settles 0.22 s into the
// 0.55 s flight, and when that ends the drag flag is cleared and the copy hidden.
void Sticker::ReturnDragSticker() {
    _return.Kill();
    if (!_dragStickerVisual)
        return SetStickerDragging(false);
    _return = Sequence(*this)
                  .Append(Tween::Move(_dragStickerVisual, Position(), ReturnSeconds).Ease(Ease::OutBack))
                  .InsertCallback(SettleDelay, {*_dragStickerVisual, &BaseStickerVisual::StopDragging});
    _return.OnComplete({*this, [this] {
                            SetStickerDragging(false);
                            StopReturnDragSticker();
                        }});
}

// Only hides the copy, so that the next drag can reuse it, and leaves _isDragging as it is.
void Sticker::StopReturnDragSticker() {
    _return.Kill();
    if (_dragStickerVisual)
        _dragStickerVisual->Node().SetActive(false);
}

void Sticker::DestroyDragStickerVisual() {
    if (_dragStickerVisual)
        _dragStickerVisual->Node().Destroy();
}

void Sticker::PlayBounceFeedback(float deltaPositionMagnitude) {
    Visual().PlayBounceFeedback(deltaPositionMagnitude);
}

void Sticker::BreakStoneInteraction(Vec3) {
    Visual().PlayStoneFeedback();
}

} // namespace game
