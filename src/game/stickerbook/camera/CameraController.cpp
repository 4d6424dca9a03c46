/*
 * Turns touches and the wheel into movement and zoom of a camera node, once a frame. Update reads
 * input first, as a pan, a pinch or a zoom target, then settles the zoom; while no finger drags,
 * it runs the glide and, once that has died, the pull back inside the bounds. Pans and glides pass
 * through SoftlyMoved and SetLocalPosition, which places the node or, with SmoothPan, stores a
 * target that the end of Update follows. Zooming shifts the node directly to hold the pivot. Init
 * comes first and needs Camera set, since it reads the current zoom.
 */
#include "game/stickerbook/camera/CameraController.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointers.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"

namespace game {
namespace {

constexpr float Tiny = 0.0001f;
/// A finger that has rested this long before it lifts has stopped the picture, and does not fling it.
constexpr double RestSeconds = 0.1;

// Unlike std::clamp, this stays defined for a reversed range: with (5, 3), a value of 4 gives 5
// and a value of 6 gives 3.
float Within(float value, Vec2 range) {
    return value < range.x ? range.x : std::min(value, range.y);
}

bool IsPointerOverUi() {
    // Without touches the pointer matters only in a frame in which the wheel turns, so merely
    // resting the mouse on a button does not block the camera.
    if (Input::Touches().empty())
        return Input::Wheel() != 0 && Pointers::UiAt(Input::PointerPosition());
    return std::ranges::any_of(WorldInput::Touches(), Pointers::IsOverUi, &Touch::Id);
}

} // namespace

void CameraController::Init(CoreContainer& coreContainer) {
    _gameManager = coreContainer.GameManager;
    _targetZoom = Zoom();
    _currentLocalPosition = Node().LocalPosition();
}

void CameraController::SetCameraBounds(Vec2 xBounds, Vec2 zBounds) {
    Settings.XBounds = xBounds;
    Settings.ZBounds = zBounds;
    SetLocalPosition(InsideBounds(Node().LocalPosition(), 2));
}

void CameraController::SetCameraBoundsXY(Vec2 xBounds, Vec2 yBounds) {
    Settings.XBounds = xBounds;
    Settings.YBounds = yBounds;
    SetLocalPosition(InsideBounds(Node().LocalPosition(), 1));
}

void CameraController::SetCameraBoundsOffset(Vec2 boundsOffset) {
    Settings.BoundsOffset = boundsOffset;
    SetLocalPosition(InsideBounds(Node().LocalPosition(), SecondAxis()));
}

// Only the range and the target change here. A camera left outside the new range is eased into it
// by SettleZoom, while CanMove holds.
void CameraController::SetZoomSettings(ZoomSettings settings) {
    Settings.MinFovOrSize = settings.MinZoom;
    Settings.MaxFovOrSize = settings.MaxZoom;
    if (CanMove)
        _targetZoom = WithinZoomRange(_targetZoom);
}

// With CanMove false the value is taken as it is, even if clamp is set. With CanMove true an
// unclamped value outside the range does not last, because SettleZoom pulls it back.
void CameraController::SetFovImmediate(float zoomValue, bool clamp) {
    _targetZoom = clamp && CanMove ? WithinZoomRange(zoomValue) : zoomValue;
    SetZoom(_targetZoom);
    _zoomPivotScreen.reset();
}

void CameraController::Update() {
    if (!_gameManager)
        return;
    _zoomInputThisFrame = false;
    // Blocking in mid-gesture ends it as a lifted finger would: a pan may still glide on, and a
    // pinch has to start afresh afterwards.
    if (IsInputBlocked()) {
        EndPan();
        _pinch.reset();
        _zoomPivotScreen.reset();
    } else {
        HandleTouchInput();
        HandleScrollZoom();
    }

    if (!_pinch)
        SettleZoom();
    // The return waits for the glide to stop completely, so the two never drive the position in
    // the same frame.
    if (!_pinch && !_lastPanPosition) {
        ApplyInertia(Time::Delta());
        if (_inertiaVel == Vec3(0))
            SoftReturnInsideBounds();
    }
    if (Settings.SmoothPan)
        Node().SetLocalPosition(
            Lerp(Node().LocalPosition(), _currentLocalPosition, Time::Delta() * Settings.SmoothPanValue));
}

bool CameraController::IsInputBlocked() const {
    const Ref<StickerBookContainerBase> book = IgnoreSticking ? nullptr : _gameManager->GetActualStickerBook();
    return !CanMove || (book && book->IsBlockMoveCamera()) || (DoNotMoveOverUI && IsPointerOverUi());
}

void CameraController::HandleTouchInput() {
    const auto touches = WorldInput::Touches();
    if (touches.size() == 2)
        return HandlePinch(touches[0], touches[1]);
    const bool wasPinching = std::exchange(_pinch, std::nullopt).has_value();
    if (touches.size() != 1)
        return _lastPanPosition.reset();
    // The finger left over from a pinch sends no Began, so the pan starts here from where that
    // finger is now. That also clears the last step, so lifting it at once flings nothing.
    if (wasPinching)
        StartPan(touches[0].Position);
    HandlePan(touches[0]);
}

void CameraController::HandlePan(const Touch& touch) {
    if (touch.Phase == TouchPhase::Began)
        StartPan(touch.Position);
    else if (touch.IsOver())
        EndPan();
    else if (touch.Phase == TouchPhase::Moved && _lastPanPosition)
        PanCamera(touch.Position - std::exchange(*_lastPanPosition, touch.Position));
}

void CameraController::HandlePinch(const Touch& first, const Touch& second) {
    const Vec2 midpoint = (first.Position + second.Position) / 2.0f;
    // Keeping the distance at 1 or more avoids dividing by zero when both fingers meet.
    const float distance = std::max(glm::distance(first.Position, second.Position), 1.0f);
    _lastPanPosition.reset();
    _zoomPivotScreen = midpoint;
    // A newly placed finger restarts the measurement, since a ratio to the old distance would make
    // the zoom jump.
    if (!_pinch || first.Phase == TouchPhase::Began || second.Phase == TouchPhase::Began) {
        _pinch = {distance, Zoom(), midpoint};
        return StopGlide();
    }
    // The zoom is derived from the start of the pinch, not from the previous frame, so errors do
    // not add up. Starting at zoom 60 with fingers 200 apart, a spread to 300 gives 60 / 1.5 = 40
    // at sensitivity 1.
    const float spread = std::pow(distance / _pinch->StartDistance, Settings.PinchSensitivity);
    _targetZoom = WithinZoomRange(_pinch->StartZoom / spread, Settings.ZoomOvershootPct);
    _zoomInputThisFrame = true;
    ApplyZoomKeepingPivot(_targetZoom);
    PanCamera(midpoint - std::exchange(_pinch->Midpoint, midpoint));
}

void CameraController::HandleScrollZoom() {
    if (std::abs(Input::Wheel()) <= Tiny)
        return;
    _zoomPivotScreen = Input::PointerPosition();
    // With a sensitivity of 0.12, one step from 60 aims at 60 / 2^0.12, about 55.2.
    _targetZoom =
        WithinZoomRange(Zoom() / std::exp2(Input::Wheel() * Settings.WheelSensitivity), Settings.ZoomOvershootPct);
    _zoomInputThisFrame = true;
}

void CameraController::StartPan(Vec2 point) {
    _lastPanPosition = point;
    StopGlide();
}

void CameraController::EndPan() {
    if (std::exchange(_lastPanPosition, std::nullopt))
        SeedInertiaFromLastDelta();
}

void CameraController::StopGlide() {
    _inertiaVel = {};
    _lastLocalDeltaMoved = {};
}

Vec3 CameraController::InsideBounds(Vec3 position, int secondAxis) const {
    const Vec2 second = secondAxis == 1 ? Settings.YBounds : Settings.ZBounds;
    position.x = Within(position.x, Settings.XBounds + Settings.BoundsOffset.x);
    position[secondAxis] = Within(position[secondAxis], second + Settings.BoundsOffset.y);
    return position;
}

void CameraController::SetLocalPosition(Vec3 position) {
    _currentLocalPosition = position;
    if (!Settings.SmoothPan)
        Node().SetLocalPosition(position);
}

// Worked for one axis with a bound of 10, elasticity 0.35 and overshoot 1: from 9.5, a step of 1
// would reach 10.5, which is 0.5 over. The step shrinks to 1 / 1.5, giving 10.17, and the blend
// towards 10 leaves about 10.11. The axis outside the pan plane is not touched.
Vec3 CameraController::SoftlyMoved(Vec3 step) const {
    Vec3 position = Node().LocalPosition();
    const Vec3 free = position + step;
    const Vec3 bounded = InsideBounds(free, SecondAxis());
    for (const int axis : {0, SecondAxis()}) {
        const float over = std::abs(free[axis] - bounded[axis]);
        const float damped = position[axis] + step[axis] / (1 + over / std::max(Settings.BoundMaxOvershoot, Tiny));
        position[axis] = over == 0 ? free[axis] : Lerp(damped, bounded[axis], Settings.BoundElasticity);
    }
    return position;
}

void CameraController::PanCamera(Vec2 screenDelta) {
    const auto world = [this](Vec2 offset) {
        return Camera->ScreenToWorld(Vec3(Screen::Size() / 2.0f + offset, Settings.NearClipPlane));
    };
    // Taking the difference of two points at the same depth turns pixels into a world offset, and
    // the inverse rotation expresses it in the node's own axes. The sign is flipped below because
    // the camera moves against the finger.
    const Vec3 drag = glm::inverse(Node().Rotation()) * (world(screenDelta) - world({}));
    const Vec3 position = SoftlyMoved(-Settings.PanSpeed * drag);
    _lastLocalDeltaMoved = position - Node().LocalPosition();
    _lastPanTime = Time::Now();
    SetLocalPosition(position);
}

// The last step becomes a speed: 0.05 units in a 1/60 second frame is 3 a second, and 9 with a
// strength of 3. MoveTowards from zero caps its length at InertiaMaxSpeed. The step is consumed
// even when no glide follows.
void CameraController::SeedInertiaFromLastDelta() {
    const Vec3 lastStep = std::exchange(_lastLocalDeltaMoved, {});
    if (Settings.InertiaEnabled && Time::Now() - _lastPanTime <= RestSeconds + Time::Delta())
        _inertiaVel = MoveTowards(Vec3(0), lastStep / std::max(Time::Delta(), Tiny) * Settings.InertiaStrength,
                                  Settings.InertiaMaxSpeed);
}

void CameraController::ApplyInertia(float seconds) {
    if (glm::length(_inertiaVel) <= Settings.InertiaStopEps) {
        _inertiaVel = {};
        return;
    }
    SetLocalPosition(SoftlyMoved(_inertiaVel * seconds));
    // Exponential decay makes the glide fade alike at different frame rates; at 1.5 per second
    // about 22% of the speed is left after one second.
    _inertiaVel *= std::exp(-Settings.InertiaDecay * seconds);
}

void CameraController::SoftReturnInsideBounds() {
    const Vec3 position = Node().LocalPosition();
    SetLocalPosition(SmoothDamp(position, InsideBounds(position, SecondAxis()), _panVel, 1 / Settings.BoundReturnSpeed,
                                Time::Delta()));
}

float CameraController::Zoom() const {
    return Settings.Zoom == ZoomMode::Orthographic ? Camera->OrthographicSize : Camera->FieldOfView;
}

void CameraController::SetZoom(float zoom) const {
    Camera->Orthographic = Settings.Zoom == ZoomMode::Orthographic;
    if (Camera->Orthographic)
        Camera->OrthographicSize = std::max(zoom, Tiny);
    else
        Camera->FieldOfView = zoom;
}

float CameraController::WithinZoomRange(float zoom, float overshootShare) const {
    // For a range of 30 to 80 and a share of 0.08 the margin is 4, which allows 26 to 84.
    const float margin = (MaxZoom() - MinZoom()) * overshootShare;
    return Within(zoom, {MinZoom() - margin, MaxZoom() + margin});
}

std::optional<Vec3> CameraController::ScreenToPlane(Vec2 screen) const {
    const Vec3 through = Settings.FocusPlane ? Settings.FocusPlane->Position() : Vec3(0);
    return Camera->ScreenPointToRay(screen).Hit(through, Normalized(Settings.FocusPlaneNormal));
}

// The pivot is projected before and after the zoom, and the node moves by the difference. If
// either ray yields no point on the plane, the zoom changes without a shift. The bounds are not
// applied here.
void CameraController::ApplyZoomKeepingPivot(float newZoom) {
    const auto before = _zoomPivotScreen ? ScreenToPlane(*_zoomPivotScreen) : std::nullopt;
    SetZoom(newZoom);
    if (const auto after = before ? ScreenToPlane(*_zoomPivotScreen) : std::nullopt)
        Node().SetPosition(Node().Position() + *before - *after);
}

// The wheel's target is followed only in the frames in which it turns.
void CameraController::SettleZoom() {
    const float zoom = Zoom();
    const float share = 1 - std::exp(-Settings.ZoomReturnRate * Time::Delta());
    if (_zoomInputThisFrame) {
        ApplyZoomKeepingPivot(Lerp(zoom, _targetZoom, share));
        if (std::abs(_targetZoom - Zoom()) < Settings.ZoomSnapThreshold)
            _zoomPivotScreen.reset();
    } else if (CanMove && std::abs(WithinZoomRange(zoom) - zoom) > Tiny) {
        ApplyZoomKeepingPivot(Lerp(zoom, WithinZoomRange(zoom), share));
    } else {
        // Adopting the present zoom keeps a stale target from lingering, including when something
        // else has set the camera's zoom.
        _targetZoom = zoom;
        _zoomPivotScreen.reset();
    }
}

} // namespace game
