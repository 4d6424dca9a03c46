/*
 * Carries a tool icon from its slot to a drag holder, reports the world point under it at every
 * move, and flies it back at the end. Letting go and Cancel both end in the virtual EndDrag, and
 * _dragging makes sure that it runs once per drag.
 */
#include "game/farm/tools/IconDragBehaviour.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/farm/FarmCameraHolder.h"
#include "game/farm/FarmController.h"
#include "game/farm/screen/FarmUIHolder.h"

namespace game {

void IconDragBehaviour::Init(CoreContainer&, FarmController& farm) {
    _farm = farm;
    _cameraHolder = farm.FarmCameraHolder;
    _transformParent = Node().Parent();
    _toolsTransformHolder = farm.FarmUIHolder->ToolsDragHolder;
    _startLocalPosition = Node().LocalPosition();
}

void IconDragBehaviour::OnEnable() {
    // During a drag the local position is relative to the drag holder and would spoil the
    // remembered slot.
    if (!_dragging)
        _startLocalPosition = Node().LocalPosition();
}

void IconDragBehaviour::OnPointerDown(PointerEvent&) {
    IsInUse = true;
}

void IconDragBehaviour::OnPointerUp(PointerEvent&) {
    IsInUse = false;
}

void IconDragBehaviour::OnBeginDrag(PointerEvent& event) {
    IsInUse = true;
    _dragging = true;
    // Stops a flight home that is still running, which would otherwise pull the icon away from the
    // finger.
    Tween::KillOwnedBy(Node());
    Node().SetParent(_toolsTransformHolder, Keep::World);
    // Keeps the grip. An icon at (100, 200) taken at (110, 190) gives (-10, 10), so a finger at
    // (150, 250) puts it at (140, 260).
    _dragOffset = Vec2(Node().Position()) - event.Position;
}

void IconDragBehaviour::OnDrag(PointerEvent& event) {
    // After a Cancel the finger may still be down and moving; those moves are ignored.
    if (!_dragging)
        return;
    const Vec2 at = event.Position + _dragOffset;
    Node().SetPosition(Vec3(at, 0));
    // The middle of the icon, wherever its pivot lies.
    Vec3 world = _cameraHolder->ScreenToWorldPoint(Vec3(RectOf(Node()).ScreenPoint(), 0));
    world.z = 0;
    Process(world);
}

void IconDragBehaviour::OnEndDrag(PointerEvent&) {
    if (_dragging)
        EndDrag();
}

void IconDragBehaviour::Cancel() {
    if (_dragging)
        EndDrag();
    IsInUse = false;
}

void IconDragBehaviour::OnPause(bool paused) {
    // Acts on the return to the game, as OnFocus does, since the release may have been missed
    // meanwhile.
    if (!paused)
        Cancel();
}

void IconDragBehaviour::OnFocus(bool focused) {
    if (focused)
        Cancel();
}

void IconDragBehaviour::EndDrag() {
    IsInUse = false;
    _dragging = false;
    if (Group)
        Group->BlocksTouches = true;
    Node().SetParent(_transformParent, Keep::World);
    // A hidden icon goes straight to its slot, without a flight and without raising OnDragEnd.
    if (!Node().IsActiveInHierarchy()) {
        Node().SetLocalPosition(_startLocalPosition);
        return;
    }
    Tween::LocalMove(Node(), _startLocalPosition, ReturnDuration)
        .Ease(Ease::OutBack)
        .OnComplete({*this, [this] {
                         // Sets the exact slot first, so that listeners find the icon at rest.
                         Node().SetLocalPosition(_startLocalPosition);
                         OnDragEnd.Raise();
                     }});
}

} // namespace game
