/*
 * Follows each touch from press to release and sends pointer events to handlers on UI nodes or,
 * where no UI is hit, on colliders in the world. Dispatch drops the gestures of touches that are
 * gone, passes each current touch to Follow, and then lists the touches that the UI did not take.
 * Follow finds the node under the touch, updates hovering, and goes on to Press, Drag or Release.
 * The gestures are shared state, from which the queries by touch id and WorldInput answer, so code
 * that asks before Dispatch sees the frame before.
 */
#include "engine/ui/Pointers.h"

#include "engine/base/Global.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// What is remembered of one touch between frames. Entered is the node that was last told of the
// pointer's entry, and so the one that is owed the exit.
struct Gesture {
    PointerEvent Event;
    Ref<SceneNode> Entered;
    bool OverUi = false;
    /// It came down on UI.
    bool Taken = false;
    // Released gestures stay in the list while their touch does: they send nothing more, but still
    // answer whether the UI took the touch.
    bool Finished = false;
};

struct Gestures {
    std::vector<Gesture> All;
    std::vector<Canvas::Hit> Hits;
    /// This frame's touches that the UI has not taken.
    std::vector<Touch> ForWorld;
};

template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The search starts at the node itself and climbs through its parents, so a press on a label
// inside a button reaches the button.
template <class Handler>
Ref<SceneNode> NearestWith(const Ref<SceneNode>& start) {
    for (SceneNode* node = start.Get(); node; node = node->Parent())
        for (int i = 0; i < node->ComponentCount(); ++i)
            if (AsHandler<Handler>(node->ComponentAt(i)))
                return node;
    return nullptr;
}

// The node is passed by value because a handler may change the event's own fields, as HandDragTo
// does with Dragged. Node and component count are checked before each step, since a handler may
// alter those too.
template <class Handler>
void Send(Ref<SceneNode> node, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
    for (int i = 0; node && i < node->ComponentCount(); ++i)
        if (auto* handler = AsHandler<Handler>(node->ComponentAt(i)))
            Guarded([&] { (handler->*method)(event); });
}

// Fills one shared list, which the next call clears. Canvases add their hits in draw order, so the
// last hit is the front one.
const std::vector<Canvas::Hit>& HitUi(Vec2 point) {
    auto& hits = Global<Gestures>().Hits;
    hits.clear();
    for (const DrawOrder::Entry& entry : DrawOrder::Get().Sorted())
        if (typeid(*entry.Item) == typeid(Canvas))
            static_cast<const Canvas*>(entry.Item)->HitTest(point, hits);
    return hits;
}

Ref<SceneNode> ColliderAt(Vec2 point, const Camera& camera) {
    const auto* raycaster = camera.Node().Find<WorldRaycaster>();
    // A camera without an enabled WorldRaycaster finds nothing.
    const auto place = raycaster && raycaster->IsEnabled() ? camera.ScreenPointToRay(point).Hit({}) : std::nullopt;
    if (!place)
        return nullptr;
    const auto colliders = Physics::OverlapPoint(*place, raycaster->LayerMask);
    const auto depth = [](const Ref<Collider>& collider) { return collider->Node().Position().z; };
    // Of the colliders at that point, the one with the smallest z wins.
    const auto nearest = std::ranges::min_element(colliders, {}, depth);
    return nearest == colliders.end() ? nullptr : &(*nearest)->Node();
}

Ref<SceneNode> WorldAt(Vec2 point) {
    // Cameras are asked in reverse of their order, and the first that finds a collider decides.
    for (const Camera* camera : DrawOrder::Get().Cameras() | std::views::reverse)
        if (const auto node = ColliderAt(point, *camera))
            return node;
    return nullptr;
}

void Hover(Gesture& gesture, Ref<SceneNode> node) {
    const Ref<SceneNode> entered = NearestWith<HoverHandler>(node);
    // Handlers are compared, not the nodes hit, so moving between two children of one button sends
    // nothing. The new node is stored before the events go out, exit first.
    if (const auto left = std::exchange(gesture.Entered, entered); left != entered) {
        Send(left, &HoverHandler::OnPointerExit, gesture.Event);
        Send(entered, &HoverHandler::OnPointerEnter, gesture.Event);
    }
}

void Press(PointerEvent& event) {
    event.PressPosition = event.Position;
    // The two are looked up separately and may differ: in a list of buttons, the button is pressed
    // while the list may be dragged.
    event.Pressed = NearestWith<PressHandler>(event.Hovered);
    event.Dragged = NearestWith<DragHandler>(event.Hovered);
    Send(event.Pressed, &PressHandler::OnPointerDown, event);
    Send(event.Dragged, &DragHandler::OnPotentialDrag, event);
}

void Drag(PointerEvent& event) {
    if (!event.IsDragging) {
        // Until the pointer is Threshold away from where it came down, this is still a press that
        // may become a click.
        if (!event.Dragged || glm::distance(event.Position, event.PressPosition) < DragHandler::Threshold)
            return;
        event.IsDragging = true;
        event.MayClick = false;
        Send(event.Dragged, &DragHandler::OnBeginDrag, event);
    }
    // A button in a list lets go once the list takes the finger.
    if (event.Pressed != event.Dragged)
        Send(std::exchange(event.Pressed, nullptr), &PressHandler::OnPointerUp, event);
    // The event is open to change by its handlers, so OnBeginDrag may have cancelled it; Follow
    // then releases it in the same frame.
    if (!event.Canceled)
        Send(event.Dragged, &DragHandler::OnDrag, event);
}

void Release(Gesture& gesture) {
    PointerEvent& event = gesture.Event;
    Send(event.Pressed, &PressHandler::OnPointerUp, event);
    // A click needs the pointer to end on the handler that it pressed, without a drag in between.
    // Pressed is null after a list has taken the finger, and sending to null does nothing.
    if (event.MayClick && !event.Canceled && NearestWith<PressHandler>(event.Hovered) == event.Pressed)
        Send(event.Pressed, &PressHandler::OnPointerClick, event);
    if (event.IsDragging)
        Send(event.Dragged, &DragHandler::OnEndDrag, event);
    Hover(gesture, nullptr);
    gesture.Finished = true;
}

void Follow(Gesture& gesture, const Touch& touch) {
    PointerEvent& event = gesture.Event;
    event.Position = touch.Position;
    event.Delta = touch.Delta;
    // Once set, this stays set, whether the touch or a handler cancelled it.
    event.Canceled |= touch.Phase == TouchPhase::Canceled;
    const Ref<SceneNode> ui = Pointers::UiAt(touch.Position);
    gesture.OverUi = static_cast<bool>(ui);
    // Position and OverUi are kept up to date even after the release, as a finger may stay down
    // once its event is cancelled.
    if (gesture.Finished)
        return;

    event.Hovered = ui ? ui : WorldAt(touch.Position);
    Hover(gesture, event.Hovered);
    if (touch.Phase == TouchPhase::Began) {
        // Decided at the press alone: a touch that slides onto UI later is over it but not taken
        // by it.
        gesture.Taken = gesture.OverUi;
        Press(event);
    } else if (touch.Phase == TouchPhase::Moved)
        Drag(event);
    if (touch.IsOver() || event.Canceled)
        Release(gesture);
}

// The pointer is good until the list of gestures changes.
Gesture* FindGesture(int id) {
    auto& all = Global<Gestures>().All;
    const auto found = std::ranges::find(all, id, [](const Gesture& gesture) { return gesture.Event.Id; });
    return found == all.end() ? nullptr : &*found;
}

} // namespace

// The drag starts as if from the press. Pressed at x 100 and now at 130, the node gets OnBeginDrag
// at 100 with no delta, then OnDrag at 130 with a delta of 30. The node pressed before is let go
// by the next Drag, or by Release.
void PointerEvent::HandDragTo(AnyNode node) {
    Dragged = *node;
    IsDragging = true;
    MayClick = false;
    const Vec2 reached = std::exchange(Position, PressPosition);
    Delta = {};
    Send(Dragged, &DragHandler::OnBeginDrag, *this);
    Position = reached;
    Delta = reached - PressPosition;
    Send(Dragged, &DragHandler::OnDrag, *this);
}

// The front hit has the touch, unless it has it only as part of a window's face: then a control of that face which lies
// beneath it, such as the button under a label, has it instead.
Ref<SceneNode> Pointers::UiAt(Vec2 screenPoint) {
    const auto& hits = HitUi(screenPoint);
    if (hits.empty())
        return nullptr;
    // With CaughtBy set, the search goes from front to back for a hit inside that face which has
    // none. If there is none, the front hit keeps the touch.
    if (const SceneNode* face = hits.back().CaughtBy)
        for (const Canvas::Hit& hit : hits | std::views::reverse)
            if (!hit.CaughtBy && hit.Node->IsChildOf(*face))
                return hit.Node;
    return hits.back().Node;
}

bool Pointers::IsOverUi(int touchId) {
    const Gesture* gesture = FindGesture(touchId);
    return gesture && gesture->OverUi;
}

bool Pointers::IsTakenByUi(int touchId) {
    const Gesture* gesture = FindGesture(touchId);
    return gesture && gesture->Taken;
}

void Pointers::Dispatch() {
    auto& all = Global<Gestures>().All;
    const auto touches = Input::Touches();
    // A touch that begins again under a known id starts afresh, so the state of its last press
    // does not carry over.
    std::erase_if(all, [&](const Gesture& gesture) {
        const auto touch = std::ranges::find(touches, gesture.Event.Id, &Touch::Id);
        return touch == touches.end() || touch->Phase == TouchPhase::Began;
    });
    for (const Touch& touch : touches) {
        Gesture* gesture = FindGesture(touch.Id);
        Follow(gesture ? *gesture : all.emplace_back(Gesture{{.Id = touch.Id}}), touch);
    }
    // Filled after the loop above, so that touches which came down on UI in this very frame are
    // already left out.
    auto& forWorld = Global<Gestures>().ForWorld;
    forWorld.clear();
    for (const Touch& touch : touches)
        if (!Pointers::IsTakenByUi(touch.Id))
            forWorld.push_back(touch);
}

std::span<const Touch> WorldInput::Touches() {
    return Global<Gestures>().ForWorld;
}

namespace {

// The primary pointer, while there is one, is the first touch: it came down when there was none.
bool PrimaryIsTheWorlds() {
    const auto touches = Input::Touches();
    return !touches.empty() && !Pointers::IsTakenByUi(touches.front().Id);
}

} // namespace

// Needs this frame's Dispatch to have run: before it, a new touch has no gesture yet and would
// count as the world's even on UI.
bool WorldInput::PointerPressed() {
    return Input::PointerPressed() && PrimaryIsTheWorlds();
}
bool WorldInput::PointerHeld() {
    return Input::PointerHeld() && PrimaryIsTheWorlds();
}
bool WorldInput::PointerReleased() {
    return Input::PointerReleased() && PrimaryIsTheWorlds();
}
bool WorldInput::PointerCanceled() {
    return Input::PointerCanceled() && PrimaryIsTheWorlds();
}

} // namespace engine
