#pragma once

#include "engine/scene/SceneNode.h"

namespace engine {

/// One finger's gesture, from its press to its release. Handlers may change the targets and the flags.
struct PointerEvent {
    int Id = 0;
    /// Screen points. Delta is this frame's movement.
    Vec2 Position;
    Vec2 Delta;
    Vec2 PressPosition;
    /// What is under the finger, and the nodes whose handlers have the press and the drag.
    Ref<SceneNode> Hovered;
    Ref<SceneNode> Pressed;
    Ref<SceneNode> Dragged;
    bool IsDragging = false;
    bool MayClick = true;
    /// The touch was taken away instead of lifted, or a handler has called the gesture off by setting this.
    bool Canceled = false;

    /// Gives the rest of the gesture to another node, such as a scroll view, as if it had been dragged from the start.
    void HandDragTo(AnyNode node);
};

// A component takes part in gestures by deriving from these. An event goes to the nearest node, from the one that was
// hit upwards, with an active handler of its kind.

class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent&) {}
    /// Always follows a down, wherever and however the touch ends.
    virtual void OnPointerUp(PointerEvent&) {}
    /// Released over the same node, with no drag in between.
    virtual void OnPointerClick(PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class HoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// Logical pixels that a finger must travel before a press becomes a drag.
    static constexpr float Threshold = 20;

    /// On the press, before it is known whether a drag will follow.
    virtual void OnPotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

} // namespace engine
