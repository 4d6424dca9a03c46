/*
 * Scrolls by moving the content's local position, called the offset here, between limits worked
 * out from both rectangles. A drag keeps the distance from finger to content and may stretch past
 * the limits. Once a frame LateUpdate either measures the speed of a held drag or lets the wheel
 * and the leftover speed move the content, and then calls Announce. That order matters, because
 * the drag speed is measured against the offset that Announce stored before.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"

namespace engine {
namespace {

constexpr float SpeedKeptPerSecond = 0.135f;
constexpr float SpringBackSeconds = 0.1f;
constexpr float Stretchiness = 0.55f;
constexpr float WheelStep = 160;
// UI units a second. Slower than the first it stops; faster than the second, a touch only catches it.
constexpr float RestSpeed = 2;
constexpr float CatchSpeed = 400;

} // namespace

// The lower limit brings the right or top edges together and the upper one the left or bottom
// edges. A view of 0 to 100 and content of 0 to 300 give -200 to 0. For smaller content the spare
// room is split by the pivot, which makes both limits equal.
Rect ScrollView::Travel() const {
    const Rect view = RectOf(*this).LocalRect();
    const Rect content = Content->LocalRect();
    const Vec2 spare = glm::max(view.Size() - content.Size(), 0.0f);
    return {view.Max - content.Max - spare * (1.0f - Content->Pivot()),
            view.Min - content.Min + spare * Content->Pivot()};
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
    const Rect travel = Travel();
    return glm::min(glm::max(offset, travel.Min), travel.Max);
}

void ScrollView::SetOffset(Vec2 offset) {
    const Vec3 position = Content->Node().LocalPosition();
    Content->Node().SetLocalPosition(
        {Horizontal ? offset.x : position.x, Vertical ? offset.y : position.y, position.z});
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    Vec2 share;
    for (int axis = 0; axis < 2; ++axis)
        if (travel.Size()[axis] > 0.01f)
            share[axis] = (travel.Max - Offset())[axis] / travel.Size()[axis];
    return share;
}

void ScrollView::SetNormalizedPosition(int axis, float share) {
    Vec3 position = Content->Node().LocalPosition();
    position[axis] = LerpUnclamped(Travel().Max[axis], Travel().Min[axis], share);
    Content->Node().SetLocalPosition(position);
    Velocity[axis] = 0;
}

void ScrollView::OnPotentialDrag(PointerEvent& pointer) {
    if (glm::length(Velocity) > CatchSpeed)
        pointer.MayClick = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& pointer) {
    const auto local = RectOf(*this).ScreenToLocal(pointer.Position);
    if (_finger || !local || !Content || !Responds())
        return;
    _finger = pointer.Id;
    // Offset -50 and a finger at 20 give -70, so a finger at 30 asks for -40 and the content does
    // not jump.
    _grip = Offset() - *local;
}

void ScrollView::OnDrag(PointerEvent& pointer) {
    const auto local = RectOf(*this).ScreenToLocal(pointer.Position);
    if (_finger != pointer.Id || !local)
        return;
    const Vec2 wanted = *local + _grip;
    const Vec2 pull = (wanted - Clamped(wanted)) * Stretchiness;
    // At 100 units too far in a view of 100, the pull is 55 and the stretch 55 / 1.55, about 35.
    // However far the finger goes, the stretch stays below the view's size.
    SetOffset(Clamped(wanted) + pull / (1.0f + glm::abs(pull) / glm::max(RectOf(*this).Size(), 1.0f)));
}

void ScrollView::OnEndDrag(PointerEvent& pointer) {
    if (_finger == pointer.Id)
        _finger.reset();
}

void ScrollView::OnDisable() {
    _finger.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!Content || seconds <= 0)
        return;
    if (_finger) {
        Velocity = Lerp(Velocity, (Offset() - _lastOffset) / seconds, seconds * 10);
    } else {
        FollowWheel();
        Glide(seconds);
    }
    Announce();
}

void ScrollView::FollowWheel() {
    if (Input::Wheel() == 0 || !Responds())
        return;
    if (const auto hit = Pointers::UiAt(Input::PointerPosition()); hit && hit->FindInParents<ScrollView>() == this) {
        SetOffset(Clamped(Offset() + Vec2(Vertical ? 0 : 1, -1) * Input::Wheel() * WheelStep));
        StopMovement();
    }
}

void ScrollView::Glide(float seconds) {
    Vec2 offset = Offset();
    const Vec2 rest = Clamped(offset);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = Velocity[axis] *= Axes()[axis];
        if (offset[axis] == rest[axis]) {
            // Raising to the elapsed seconds makes the decay independent of the frame rate: 400
            // falls to 54 after a second.
            speed = std::abs(speed) < RestSpeed ? 0.0f : speed * std::pow(SpeedKeptPerSecond, seconds);
            offset[axis] += speed * seconds;
        } else if (std::abs(offset[axis] - rest[axis]) < 0.1f && std::abs(speed) < RestSpeed) {
            // Landing exactly on the limit lets the equality test above succeed next frame, which
            // ends the spring.
            offset[axis] = rest[axis];
            speed = 0;
        } else {
            offset[axis] = SmoothDamp(offset[axis], rest[axis], speed, SpringBackSeconds, seconds);
        }
    }
    SetOffset(offset);
}

void ScrollView::Announce() {
    const bool moved = std::exchange(_lastOffset, Offset()) != _lastOffset;
    // The exchange stands first so that the new travel is stored even when the offset has moved.
    if (std::exchange(_lastTravel, Travel()) == _lastTravel && !moved)
        return;
    if (Thumb) {
        const Vec2 inView = glm::min(RectOf(*this).Size() / glm::max(Content->Size(), 1.0f), 1.0f);
        // A view of 100 over content of 400 at 0.5 puts the thumb from 0.375 to 0.625. The clamp
        // keeps it on its track during a stretch.
        const Vec2 start = glm::clamp(NormalizedPosition(), 0.0f, 1.0f) * (1.0f - inView);
        Vertical ? Thumb->SetAnchors({0, start.y}, {1, start.y + inView.y})
                 : Thumb->SetAnchors({start.x, 0}, {start.x + inView.x, 1});
    }
    OnValueChanged.Raise(NormalizedPosition());
}

} // namespace engine
